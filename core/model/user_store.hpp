#pragma once
// The user store: the system-wide users (LstUsr), their per-module records (LstUsrMod), the groups
// (TabGrupy) and the groups' per-module records (LstGrpMod), with every operation the windows, the
// transfer procedures and the configuration file use. Owned by the configuration; its one lock is the
// model lock (Configuration::lock()): every change, on any thread, is made under it.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/model_lock.hpp"
#include "core/records/user_records.hpp"
#include "core/model/user_slots.hpp"

namespace vorta {

/// What createUser needs to know about a new user.
struct NewUser {
    int id = -1; ///< negative: the lowest free identifier
    std::string surname;
    std::uint8_t codeState = TRecUsr::kCodeShown;
    std::uint16_t moduleGivenId = 0;
    std::uint8_t rights = 0x10;
    std::uint8_t group = 0;
    std::string ledger;
    std::string code;     ///< digits
    std::string card;     ///< 10 hex digits (11 with a leading type letter); empty = none
    int templateId = 0;   ///< copy presence, schedule and rights per module from this user (0 = none)
    bool present = false; ///< present in every module
    std::string moduleName;
    std::string firstName;
    bool mustChangeCode = false; ///< with a template: add the must-change-code bit where K is granted
};

class TUserStore {
public:
    static constexpr std::size_t kMaxUsers = 1024;
    static constexpr std::size_t kMaxGroups = 255;
    static constexpr int kNoSlot = 0xFFFF;
    static constexpr int kSlots = 1056;

    using Asker = std::function<bool(const std::string& question)>;

    // The collections, in list order.
    const std::vector<TRecUsr>& users() const { return m_users; }
    std::vector<TRecUsr>& users() { return m_users; }
    const std::deque<TRecUsrMod>& userMods() const { return m_userMods; }
    const std::vector<TRecUsrMod>& groupMods() const { return m_groupMods; }
    /// The per-module records for changing their fields in place (never to add or remove records).
    std::deque<TRecUsrMod>& userModsForEdit() { return m_userMods; }
    std::vector<TRecUsrMod>& groupModsForEdit() { return m_groupMods; }
    const std::vector<TRecGrupa>& groups() const { return m_groups; }
    std::vector<TRecGrupa>& groups() { return m_groups; }
    /// Addresses of the configuration's modules, ascending.
    const std::vector<int>& moduleAddresses() const { return m_modules; }

    /// Empties every collection (closing a configuration).
    void clear();
    /// Tells the store which modules exist (the loader); keeps the records.
    void setModuleAddresses(std::vector<int> addresses);
    /// Appends a user record as it is (the loader); false when the list is full.
    bool appendUser(const TRecUsr& user);
    /// Appends a group's per-module record as it is (the loader).
    void appendGroupMod(const TRecUsrMod& rec);

    TRecUsr* userById(int id);
    const TRecUsr* userById(int id) const;
    int userIndexById(int id) const;
    int userByCard(std::span<const std::uint8_t, 5> card) const;
    /// The lowest identifier 1..65534 that no user has; -1 when every one is taken.
    int newUserId() const;
    /// Creates a user with a per-module record for every module; nullptr when the list is full or no
    /// identifier is free. The pointer is valid until the user list changes. A bulk run passes its slot
    /// allocator; without one the slots are read from the records.
    TRecUsr* createUser(const NewUser& nu, UserSlotAllocator* slots = nullptr);
    /// Creates user 1 (the administrator) when it is missing.
    void ensureAdministrator();
    /// Withdraws the user from every module and marks it deleted; removes it at once when no module holds it.
    void markUserDeleted(int id);
    /// Removes a deleted user whose removal no module still needs; true when removed.
    bool purgeUser(int id);
    /// The lowest free usable user slot of a module (never 33k + 32); kNoSlot when none is left.
    int allocUserSlot(int address) const;
    /// The per-module record of a user in a module; nullptr when missing or the arguments are out of
    /// range. Valid until a per-module record is added or removed.
    TRecUsrMod* userModRecord(int id, int address);
    const TRecUsrMod* userModRecord(int id, int address) const;
    TRecUsrMod* groupModRecord(int group, int address);
    /// Appends a per-module record to LstUsrMod and to its module's list.
    void addUserModRecord(const TRecUsrMod& rec);
    /// Frees every user and group per-module record of a removed module.
    void dropModuleRecords(int address);
    /// Gives every group and every user a per-module record for a new module.
    void addModuleToUsers(int address);
    /// Makes the user a member of group g (0 = none) and copies the group's parameters:
    /// 1 the group number changed, 0 unchanged, -1 refused. A bulk run passes its slot allocator.
    int applyGroup(int userId, int group, bool warn = false, UserSlotAllocator* slots = nullptr);
    /// Detaches users and their per-module records from group g and removes the group.
    void deleteGroupMembers(int group);
    /// Adds a group with the lowest free number; nullptr when 255 exist.
    TRecGrupa* addGroup();
    TRecGrupa* groupByNumber(int number);
    /// After the module name, identifier or code of a user changed.
    void markUserDataChanged(int id, bool codeChanged);
    /// Marks users sharing the code with code state 173 (and the user itself when any does).
    void markCodeCollisions(int id, std::span<const std::uint8_t, 6> code);
    /// Whether another user already has this module name, or this surname and first name.
    bool nameTaken(std::string_view moduleName, std::string_view firstName, std::string_view surname, int id,
                   bool includeSelf, bool ask) const;
    /// Whether another user already has this code.
    bool codeTaken(std::string_view code, int id) const;
    /// Indexes (into userMods()) of the records of one module.
    const std::vector<std::uint32_t>& moduleRecords(int address) const;
    std::vector<TRecUsrMod*> recordsOfUser(int id);

    /// Called after a per-module record was appended; its address stays valid until records are removed.
    std::function<void(TRecUsrMod&)> onRecordAdded;
    /// Called after records were removed: pointers to per-module records must be taken anew.
    std::function<void()> onRecordsRemoved;

    void setAsker(Asker ask) { m_ask = std::move(ask); }
    bool modified() const { return m_modified; }
    void setModified(bool v) { m_modified = v; }

    /// The model lock of the configuration that holds the store (a store on its own has its own): the
    /// editing operations of users and groups (core/users) take it themselves.
    [[nodiscard]] ModelLock lock() const { return ModelLock(m_model.get()); }
    std::mutex& modelMutex() const { return m_model.get(); }
    /// Makes the store share the model lock of the configuration that holds it.
    void attachModelMutex(std::mutex& mutex) { m_model.attach(mutex); }

private:
    void rebuildIndex();
    void indexRecord(std::uint32_t index);
    TRecUsrMod makeUserMod(int id, int address) const;

    std::vector<TRecUsr> m_users;
    std::deque<TRecUsrMod> m_userMods;
    std::vector<TRecUsrMod> m_groupMods;
    std::vector<TRecGrupa> m_groups;
    std::vector<int> m_modules;
    std::array<std::vector<std::uint32_t>, 256> m_byModule;
    // The per-module record of a user by identifier and address, kept with m_byModule (added on append,
    // built anew when records are removed): m_rowOfId[id] is 1 + the user's row in m_idRows, whose entry
    // per address is 1 + the index of the first such record in m_userMods; 0 = none.
    std::vector<std::uint16_t> m_rowOfId = std::vector<std::uint16_t>(65536, 0);
    std::vector<std::array<std::uint32_t, 256>> m_idRows;
    Asker m_ask;
    bool m_modified = false;

    /// The store's model mutex: its own, or the one of the configuration that holds it. A store made by
    /// moving gets one of its own; one moved into keeps the one it has.
    class ModelMutex {
    public:
        ModelMutex() = default;
        ModelMutex(ModelMutex&&) noexcept {}
        ModelMutex& operator=(ModelMutex&&) noexcept { return *this; }
        std::mutex& get() const { return m_attached != nullptr ? *m_attached : m_own; }
        void attach(std::mutex& m) { m_attached = &m; }

    private:
        mutable std::mutex m_own;
        std::mutex* m_attached = nullptr;
    };
    ModelMutex m_model;
};

/// Keypad code <-> 6 packed-decimal bytes (0xAA filler).
std::array<std::uint8_t, 6> encodeCode(std::string_view digits);
std::string decodeCode(std::span<const std::uint8_t, 6> code);
/// Empty, or 4 to 12 digits.
bool isValidCodeText(std::string_view code);
/// 5 identifier bytes <-> 10 upper-case hex digits ("" for all 0x00 or all 0xFF).
std::string cardToText(std::span<const std::uint8_t, 5> card);
std::array<std::uint8_t, 5> textToCard(std::string_view text);
/// The form module names are compared in (code-page bytes, trimmed, upper case).
std::string nameKey(std::string_view utf8);
/// The users tree's text of a user.
std::string userDisplayName(const TRecUsr& user);
/// A per-module record as new records start: everything 0 but entries limit and bytes 17..79 0xFF.
TRecUsrMod blankUserMod();
/// The per-module record a new group gets for a module.
TRecUsrMod newGroupModRecord(int group, int address);

} // namespace vorta
