// The user preview's rules: where the photo goes, how the description wraps, the recent passages and the
// hint.
#include <gtest/gtest.h>

#include "core/events/user_preview.hpp"

using namespace vorta;

namespace {

Passage passage(int kind, int detail, int user, const std::string& text = "") {
    Passage p;
    p.event.kind = kind;
    p.event.detail = detail;
    p.event.user = user;
    p.event.userText = text.empty() ? "u" + std::to_string(user) : text;
    return p;
}

/// Every character is 10 wide.
int tenEach(const std::string& s) { return static_cast<int>(s.size()) * 10; }

} // namespace

TEST(PhotoRect, ThePictureKeepsItsProportionsInsideTheCellCentred) {
    struct Case {
        int w, h, cellW, cellH;
        PhotoRect r;
    };
    const Case cases[] = {
        {100, 200, 140, 180, {25, 0, 90, 180}},  // twice as high as wide
        {140, 180, 140, 180, {0, 0, 140, 180}},  // exactly the cell
        {70, 90, 140, 180, {0, 0, 140, 180}},    // smaller pictures are scaled up
        {200, 100, 140, 180, {0, 55, 140, 70}},  // wide: to the column's width
        {100, 100, 140, 180, {0, 20, 140, 140}}, // square
        {100, 200, 180, 140, {55, 0, 70, 140}},  // a low cell: to its height
        {400, 100, 180, 140, {0, 47, 180, 45}},  // a low cell and a wider picture: never beyond the width
        {1, 10000, 140, 180, {69, 0, 1, 180}},   // a sliver keeps at least a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto r = photoRect(c.w, c.h, c.cellW, c.cellH);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.r);
        EXPECT_LE(r->x + r->width, c.cellW);
        EXPECT_LE(r->y + r->height, c.cellH);
    }
    // A picture without width or height is a load error: the placeholder shows.
    EXPECT_FALSE(photoRect(0, 100, 140, 180));
    EXPECT_FALSE(photoRect(100, 0, 140, 180));
    EXPECT_FALSE(photoRect(-5, 100, 140, 180));
}

TEST(PreviewText, CentredTextsNeverStartLeftOfTheColumn) {
    EXPECT_EQ(centredOffset(140, 40), 50);
    EXPECT_EQ(centredOffset(140, 139), 0);
    EXPECT_EQ(centredOffset(140, 300), 0);
}

TEST(PreviewText, TheDescriptionWrapsWordByWord) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 100, {}},
        {"abc def ghi", 70, {"abc def", "ghi"}},
        {"abc def ghi", 110, {"abc def ghi"}},
        {"abc\r\ndef\tghi", 70, {"abc def", "ghi"}},           // line ends count as blanks
        {"  abc   def  ", 70, {"abc def"}},                    // runs of blanks are one
        {"abcdefghijklmno de", 50, {"abcdefghijklmno", "de"}}, // a long word has its own line
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapWords(c.text, c.width, tenEach), c.lines) << c.text;
    // At most 101 words.
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "w ";
    EXPECT_EQ(wrapWords(many, 10, tenEach).size(), 101u);
}

TEST(Passages, IgnoredKindsChangeNothing) {
    struct Case {
        int kind, flags;
        bool ignored;
    };
    const Case cases[] = {{21, 0x10, true}, {21, 0x13, true}, {21, 0x03, false}, {18, 8, true},
                          {20, 0x88, true}, {18, 1, false},   {20, 0, false},    {1, 0x18, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(passageIgnored(c.kind, c.flags), c.ignored) << c.kind << " " << c.flags;
        PassageList list;
        EXPECT_EQ(list.showPassage(passage(c.kind, c.flags, 5)), !c.ignored);
        EXPECT_EQ(list.columns(), c.ignored ? 0 : 1);
    }
}

TEST(Passages, RepeatsOfOneUserMergeAndTheNewestIsInColumnZero) {
    PassageList list;
    list.showPassage(passage(1, 0, 5, "first"));
    Passage again = passage(1, 0, 5, "second");
    again.event.time = 99;
    list.showPassage(again);
    list.showPassage(again);
    ASSERT_EQ(list.columns(), 1);
    EXPECT_EQ(list.atColumn(0)->repeat, 3u);
    EXPECT_EQ(list.atColumn(0)->event.userText, "second"); // the newest event's fields
    EXPECT_EQ(list.atColumn(0)->event.time, 99);

    // Another user, another kind or other flags: a record of its own.
    list.showPassage(passage(1, 0, 6));
    list.showPassage(passage(2, 0, 6));
    list.showPassage(passage(2, 1, 6));
    ASSERT_EQ(list.columns(), 4);
    EXPECT_EQ(list.atColumn(0)->event.detail, 1);
    EXPECT_EQ(list.atColumn(3)->event.userText, "second");
    EXPECT_EQ(list.atColumn(4), nullptr);
    EXPECT_EQ(list.atColumn(-1), nullptr);
    // A passage handed over with a count keeps it.
    Passage counted = passage(3, 0, 7);
    counted.repeat = 4;
    list.showPassage(counted);
    EXPECT_EQ(list.atColumn(0)->repeat, 4u);
    EXPECT_EQ(list.current()->event.kind, 3);
}

TEST(Passages, AtMostAHundredRecordsTheOldestGoes) {
    PassageList list;
    for (int u = 1; u <= 130; ++u)
        list.showPassage(passage(1, 0, u));
    EXPECT_EQ(list.columns(), 100);
    EXPECT_EQ(list.atColumn(0)->event.user, 130);
    EXPECT_EQ(list.atColumn(99)->event.user, 31);
}

TEST(Passages, TheCurrentColumnFollowsItsRecord) {
    PassageList list;
    for (int u = 1; u <= 5; ++u)
        list.showPassage(passage(1, 0, u));
    list.setCurrentColumn(2); // user 3
    list.showPassage(passage(1, 0, 6));
    EXPECT_EQ(list.currentColumn(), 3);
    EXPECT_EQ(list.atColumn(list.currentColumn())->event.user, 3);
    list.showPassage(passage(1, 0, 6)); // a merge moves nothing
    EXPECT_EQ(list.currentColumn(), 3);
    list.setCurrentColumn(0); // the newest stays the newest
    list.showPassage(passage(1, 0, 7));
    EXPECT_EQ(list.currentColumn(), 0);
    list.setCurrentColumn(500);
    EXPECT_EQ(list.currentColumn(), list.columns() - 1);
    // At the end of a full list the current column stays on the last one.
    PassageList full;
    for (int u = 1; u <= 100; ++u)
        full.showPassage(passage(1, 0, u));
    full.setCurrentColumn(99);
    full.showPassage(passage(1, 0, 101));
    EXPECT_EQ(full.currentColumn(), 99);
}

TEST(PreviewHint, SetOnlyWhenItChangesAndAgainAfterShowing) {
    PassageList list;
    list.showPassage(passage(1, 0, 1, "Anna"));
    list.showPassage(passage(1, 0, 2, "Jan"));
    PreviewHint h;
    EXPECT_EQ(h.over(PreviewMode::RecentPassages, "", list, 0), std::optional<std::string>("Jan"));
    EXPECT_EQ(h.over(PreviewMode::RecentPassages, "", list, 0), std::nullopt);
    EXPECT_EQ(h.over(PreviewMode::RecentPassages, "", list, 1), std::optional<std::string>("Anna"));
    EXPECT_EQ(h.over(PreviewMode::RecentPassages, "", list, 7), std::nullopt); // an empty column
    EXPECT_EQ(h.over(PreviewMode::Preview, "Ola", list, 1), std::optional<std::string>("Ola"));
    EXPECT_EQ(h.over(PreviewMode::Preview, "Ola", list, 0), std::nullopt);
    h.forget();
    EXPECT_EQ(h.over(PreviewMode::Preview, "Ola", list, 0), std::optional<std::string>("Ola"));
}

TEST(PreviewTexts, ARowShowsItsEventTextsAndTheUser) {
    EventRow row;
    row.kind = 101;
    row.detail = 112;
    row.user = 3;
    row.userText = "Kowalski";
    const PreviewUser user{"Jan Kowalski", "Magazyn", "/p/jan.jpg"};
    const PreviewTexts t = previewTextsOf(row, {}, user);
    EXPECT_EQ(t.userText, "Kowalski");
    EXPECT_EQ(t.nameText, "Jan Kowalski");
    EXPECT_EQ(t.photo, "/p/jan.jpg");
    EXPECT_EQ(t.descriptionText, "Obsłużenie alarmu Sabotaż modułu Magazyn");
    EXPECT_EQ(t.timeText, "");
    const PreviewTexts none = previewTextsOf(row, {}, std::nullopt);
    EXPECT_EQ(none.nameText, "");
    EXPECT_EQ(none.photo, "");
}
