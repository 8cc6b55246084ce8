/*
 * Tests the photo rules of the user window: the crop frame over a photo preview, which photo paths
 * are accepted, what is shown for a photo file, the name a photo is saved under, and when saving
 * needs a dialog. CropFrame is driven through reset, moveBy, moveCorner, toggle and setOn, and is
 * checked through rect, valid and on. The path, display and save rules are free functions or small
 * state objects. Flags stand in for file existence and loading, so no test touches the disk.
 */
#include <gtest/gtest.h>

#include "core/users/photo_rules.hpp"

using namespace vorta;

// reset(0, 0, 387) gives {117, 10, 269, 202}, a frame 152 wide and 192 high. That is the same
// 19:24 shape as the drag cases below (152/192 = 76/96), and the midpoint of 117 and 269 is 193,
// about half of 387.
TEST(CropFrame, StartsCentredTenPixelsBelowThePreviewTop) {
    CropFrame f;
    f.reset(0, 0, 387);
    EXPECT_EQ(f.rect(), (CropRect{117, 10, 269, 202}));
    EXPECT_TRUE(CropFrame::valid(f.rect()));
}

// Each case drags one corner of the same 76 x 96 frame. The opposite corner must stay put, and the
// other side must follow the 19:24 shape. A refused drag must leave the frame exactly as it was.
TEST(CropFrame, CornerDragsKeepTheOppositeCornerAndTheShapeAndRefuseInvalidFrames) {
    struct Case {
        const char* what;
        CropCorner corner;
        int x, y;
        bool taken;
        CropRect after;
    };
    // Worked cases: a bottom-right drag to (150,116) is 50 x 96, too narrow, so the width comes
    // back as 96*19/24 = 76. A drag to (195,100) is 95 x 80, too wide, so the height becomes
    // 95*24/19 = 120 and the bottom 140. A top-right drag to (119,100) is 19 wide, so the height
    // becomes 24 and the top 116-24 = 92. A 10 x 13 frame is taken while 8 x 10 is refused.
    const CropRect start{100, 20, 176, 116}; // 76 x 96 = 19 : 24
    const Case cases[] = {
        {"narrower: width from the height", CropCorner::BottomRight, 150, 116, true, {100, 20, 176, 116}},
        {"wider: height from the width", CropCorner::BottomRight, 195, 100, true, {100, 20, 195, 140}},
        {"top-left moves, bottom-right stays", CropCorner::TopLeft, 138, 68, true, {138, 68, 176, 116}},
        {"top-right: height rounded from the width",
         CropCorner::TopRight,
         119,
         100,
         true,
         {100, 92, 119, 116}},
        {"9 pixels high is refused", CropCorner::BottomRight, 107, 29, false, start},
        {"10 high but 8 wide is refused", CropCorner::BottomRight, 108, 30, false, start},
        {"13 high and 10 wide is taken", CropCorner::BottomRight, 110, 33, true, {100, 20, 110, 33}},
        {"left edge below 7 is refused", CropCorner::TopLeft, 6, 2, false, start},
        {"bottom beyond 247 is refused", CropCorner::BottomRight, 300, 250, false, start},
        {"crossing the fixed corner is refused", CropCorner::BottomRight, 50, 10, false, start},
    };
    // moveBy shifts the fresh frame's top-left from (117,10) to (100,20). The bottom-right drag to
    // (176,116) then sets 76 x 96 exactly, so every case starts from the same rectangle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CropFrame f;
        f.reset(0, 0, 387);
        ASSERT_TRUE(f.moveBy(start.left - f.rect().left, start.top - f.rect().top));
        ASSERT_TRUE(f.moveCorner(CropCorner::BottomRight, 176, 116));
        ASSERT_EQ(f.rect(), start);
        EXPECT_EQ(f.moveCorner(c.corner, c.x, c.y), c.taken);
        EXPECT_EQ(f.rect(), c.after);
    }
}

// moveBy(-110, -3) takes the frame from {117,10,...} to left 7, top 7 and bottom 199. Left 7 is
// the lowest left edge accepted, so a further step of -1 is refused and the frame stays where it
// was.
TEST(CropFrame, MovingKeepsTheFrameInsideAndCroppingNeedsAPendingPhoto) {
    CropFrame f;
    f.reset(0, 0, 387);
    EXPECT_TRUE(f.moveBy(-110, -3));
    EXPECT_EQ(f.rect().left, 7);
    EXPECT_FALSE(f.moveBy(-1, 0)); // left edge 6
    EXPECT_EQ(f.rect().left, 7);
    EXPECT_FALSE(f.moveBy(0, 49)); // bottom 199 + 49 > 247
    // toggle is passed whether a photo is pending. Without one it always leaves cropping off, even
    // after setOn(true). With one it flips the current state.
    f.toggle(false);
    EXPECT_FALSE(f.on()); // "Kadrowanie" before any photo leaves cropping off
    f.toggle(true);
    EXPECT_TRUE(f.on());
    f.toggle(true);
    EXPECT_FALSE(f.on());
    f.setOn(true);
    f.toggle(false);
    EXPECT_FALSE(f.on());
}

// Length is counted in code-page bytes: "/" plus 254 characters (255 bytes) passes and 256 bytes
// is refused. In the 256-byte case, "ą" is one code-page byte although it takes two in UTF-8.
// Characters with no code-page form are refused separately.
TEST(PhotoPath, TooLongOrOutsideTheCodePageIsRefused) {
    EXPECT_EQ(checkPhotoPath("/home/ola/zdjęcia/Łucja Żółw.jpg"), PhotoPathCheck::Ok);
    EXPECT_EQ(checkPhotoPath("/" + std::string(254, 'a')), PhotoPathCheck::Ok);
    EXPECT_EQ(checkPhotoPath("/" + std::string(255, 'a')), PhotoPathCheck::TooLong);
    EXPECT_EQ(checkPhotoPath("/" + std::string(127, 'a') + std::string("ą") + std::string(127, 'a')),
              PhotoPathCheck::TooLong); // 256 code-page bytes
    EXPECT_EQ(checkPhotoPath("/home/ola/照片.jpg"), PhotoPathCheck::OutsideCodePage);
    // choosePhoto runs the same path check, and a refused path reports no change and carries the
    // check's result.
    const PhotoChoice refused = choosePhoto("/home/ola/照片.jpg", true);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(refused.pathCheck, PhotoPathCheck::OutsideCodePage);
}

// choosePhoto(path, loads): a readable file gives its path and, as the folder, the text before the
// last '/'. An unreadable file still counts as a change, but it empties the path and sets
// loadError. An empty path means the dialog was cancelled and nothing changes.
TEST(PhotoPath, ChoosingAFileTakesItsPathAndFolderOrEmptiesThePathWhenItCannotBeRead) {
    const PhotoChoice ok = choosePhoto("/home/ola/fot/a.jpg", true);
    EXPECT_TRUE(ok.changed);
    EXPECT_EQ(ok.path, "/home/ola/fot/a.jpg");
    EXPECT_EQ(ok.folder, "/home/ola/fot");
    EXPECT_FALSE(ok.loadError);
    const PhotoChoice bad = choosePhoto("/home/ola/fot/broken.jpg", false);
    EXPECT_TRUE(bad.changed);
    EXPECT_EQ(bad.path, "");
    EXPECT_TRUE(bad.loadError);
    EXPECT_FALSE(choosePhoto("", true).changed); // cancelled
}

// photoShown shows a picture only when the file both exists and loads. Delete is enabled whenever
// the file exists, so a broken file can still be deleted, and only that case sets loadError.
TEST(PhotoShown, ADeletedFileShowsThePlaceholderWithDeleteDisabled) {
    struct Case {
        const char* path;
        bool exists, loads;
        PhotoShown shown;
    };
    const Case cases[] = {
        {"", false, false, {false, false, false}},
        {"/p/deleted.jpg", false, false, {false, false, false}},
        {"/p/a.jpg", true, true, {true, true, false}},
        {"/p/broken.jpg", true, false, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const PhotoShown s = photoShown(c.path, c.exists, c.loads);
        EXPECT_EQ(s.picture, c.shown.picture);
        EXPECT_EQ(s.deleteEnabled, c.shown.deleteEnabled);
        EXPECT_EQ(s.loadError, c.shown.loadError);
    }
}

// A .bmp name is kept whatever its case. A .jpeg becomes .jpg, and a name without an extension
// gets .jpg. The extension is looked for only after the last '/' and not in a leading dot, so
// "fot.2018" and ".hidden" get .jpg added. With PhotoFormat::Bitmap a bare name gets .bmp instead.
TEST(PhotoSave, NamesGetOneExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"x.bmp", "x.bmp"},
        {"/p/x.BMP", "/p/x.BMP"},
        {"/p/x", "/p/x.jpg"},
        {"/p/x.jpg", "/p/x.jpg"},
        {"/p/x.jpeg", "/p/x.jpg"},
        {"/p/fot.2018/x", "/p/fot.2018/x.jpg"},
        {"/p/.hidden", "/p/.hidden.jpg"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(photoSaveName(chosen, photoFormatOf(chosen)), saved) << chosen;
    EXPECT_EQ(photoSaveName("/p/x", PhotoFormat::Bitmap), "/p/x.bmp");
}

// After opened() a save needs a dialog. saved(path) records the file, so later saves go there
// without one until the next opened(). wouldSave is true only when both of its flags are true.
TEST(PhotoSave, TheSecondSaveGoesToTheSameFileWithoutADialog) {
    PhotoSaveState s;
    s.opened();
    EXPECT_TRUE(s.needsDialog());
    EXPECT_FALSE(PhotoSaveState::wouldSave(true, false));
    EXPECT_FALSE(PhotoSaveState::wouldSave(false, true));
    EXPECT_TRUE(PhotoSaveState::wouldSave(true, true));
    s.saved("/p/a.jpg");
    EXPECT_FALSE(s.needsDialog());
    EXPECT_EQ(s.lastSaved(), "/p/a.jpg");
    s.opened(); // a new opening asks again
    EXPECT_TRUE(s.needsDialog());
}
