/*
 * Builds the bulk creator's template list, counts how many users it may still make, and makes
 * users in one run. createUsers takes the model lock, keeps the template user and group only while
 * they still exist, then for each user asks the store for a new identifier, builds a code of the
 * chosen kind that no other user holds, and creates the user through one slot allocator shared by
 * the whole run. It stops early when the list is full, no identifier is left or creation fails,
 * keeping the users already made.
 */
#include "core/users/user_creator.hpp"

#include <algorithm>
#include <chrono>
#include <random>

#include "core/sys/format.hpp"
#include "core/text/ids_users.hpp"
#include "core/text/text.hpp"

namespace vorta {

namespace {

// 10 to the n by repeated multiplication; with digits clamped to 12 at most, the result stays far
// inside 64 bits.
std::uint64_t powerOfTen(int n) {
    std::uint64_t v = 1;
    for (int i = 0; i < n; ++i)
        v *= 10;
    return v;
}

// Pads on the left only; a longer number is kept whole, e.g. 42 with 5 digits gives "00042" and
// 123456 stays "123456".
std::string zeroPadded(std::uint64_t v, int digits) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

// Strips spaces only, so a user with neither surname nor first name gives an empty text and falls
// back to the module name.
std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

std::vector<CreatorTemplate> creatorTemplates(const TUserStore& store) {
    std::vector<CreatorTemplate> out;
    out.push_back({tr(txt::kUsrCreateDefaults), 0, 0, true});
    for (const TRecGrupa& g : store.groups())
        if (!g.name().empty())
            out.push_back({g.name(), 0, g.number(), true});
    for (const TRecUsr& u : store.users()) {
        // Identifier 0 and deleted records are no templates; only user 1 of the users is drawn in
        // bold.
        if (u.id() == 0 || u.recordState() == TRecUsr::kRecordDeleted)
            continue;
        std::string text = trimmed(u.surname() + " " + u.firstName());
        if (text.empty())
            text = u.moduleName();
        out.push_back({text, u.id(), 0, u.id() == 1});
    }
    return out;
}

int usersOffered(const TUserStore& store) {
    const auto held = static_cast<int>(store.users().size());
    // Never negative: a list at or above the limit offers 0.
    return held >= static_cast<int>(TUserStore::kMaxUsers) ? 0
                                                           : static_cast<int>(TUserStore::kMaxUsers) - held;
}

CreateUsersResult createUsers(TUserStore& store, const CreateUsersSpec& spec) {
    const ModelLock lock = store.lock();
    CreateUsersResult r;
    r.asked = spec.count;
    if (spec.count < 1)
        return r;
    const int digits = std::clamp(spec.digits, 4, 12);
    // With 4 digits top is 9998, so draws run 1..9998 and are padded to "0001".."9998".
    const std::uint64_t top = powerOfTen(digits) - 2; // codes 1 .. 10^n - 2
    std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const auto draw = [&]() -> std::uint64_t {
        if (spec.random)
            return spec.random(1, top);
        return std::uniform_int_distribution<std::uint64_t>(1, top)(generator);
    };
    // A template user that is gone (deleted meanwhile) is no template.
    const int templateUser = store.userById(spec.templateUserId) != nullptr ? spec.templateUserId : 0;
    const int templateGroup =
        spec.templateGroup > 0 && store.groupByNumber(spec.templateGroup) != nullptr ? spec.templateGroup : 0;
    // A single allocator serves every user of the run, so the slots it hands out are tracked
    // across the whole loop.
    UserSlotAllocator slots(store);
    for (int i = 0; i < spec.count; ++i) {
        // Checked on each pass because every createUser grows the list.
        if (store.users().size() >= TUserStore::kMaxUsers) {
            r.stoppedAtLimit = true;
            break;
        }
        const int id = store.newUserId();
        if (id < 1) {
            r.stoppedAtLimit = true;
            break;
        }
        std::string code;
        switch (spec.code) {
        case NewCodeKind::None:
            break;
        case NewCodeKind::UserId: {
            const std::string base = zeroPadded(static_cast<std::uint64_t>(id), 5);
            code = base;
            // Identifier 42 tries "00042", then "000421", "000422" and so on until no other user
            // holds the code.
            for (int attempt = 1; store.codeTaken(code, id); ++attempt)
                code = base + std::to_string(attempt);
            break;
        }
        case NewCodeKind::Random:
            // A fresh draw on each attempt until the code is held by no other user.
            do
                code = zeroPadded(draw(), digits);
            while (store.codeTaken(code, id));
            break;
        }
        NewUser nu;
        nu.id = id;
        nu.codeState = TRecUsr::kCodeShown;
        // Bit 0x10 (the import's K right) always, plus the must-change-code bit when asked.
        nu.rights = static_cast<std::uint8_t>(0x10 | (spec.mustChangeCode ? TRecUsrMod::kMustChangeCode : 0));
        nu.group = static_cast<std::uint8_t>(templateGroup);
        nu.code = code;
        nu.templateId = templateUser;
        nu.mustChangeCode = spec.mustChangeCode;
        if (store.createUser(nu, &slots) == nullptr) {
            r.stoppedAtLimit = true;
            break;
        }
        // Only the first successful user sets firstId; a run that makes none leaves it 0.
        if (r.made == 0)
            r.firstId = id;
        ++r.made;
        if (spec.progress)
            spec.progress(r.made);
    }
    return r;
}

std::string createUsersStoppedText(const CreateUsersResult& r) {
    return trf(txt::kUsrCreateStopped, {r.made, r.asked});
}

} // namespace vorta
