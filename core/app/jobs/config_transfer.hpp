#pragma once
// The open configuration as the transfers see it: the shared images, the exception lists, the system
// identifier and the user store.
#include "core/model/configuration.hpp"
#include "core/controller/transfer/transfer_link.hpp"

namespace vorta {

/// The configuration's user store for the transfers (called with the model lock held).
class ConfigUserStore final : public TransferUserStore {
public:
    explicit ConfigUserStore(Configuration& config) : m_config(config) {}
    std::optional<TRecUsrKKD> moduleRecord(TRecUsrMod& assignment) override;
    bool userExists(std::uint16_t identifier) override;
    void renumberSlots(TKloc& module) override;
    void rebuildUserAreas(TKloc& module) override;
    void removeUnheldUsers(std::span<const std::uint16_t> ids) override;

private:
    Configuration& m_config;
};

/// Fills env from the configuration (the shared images stay the configuration's own bytes); takes the
/// model lock itself.
void fillTransferEnv(TransferEnv& env, Configuration& config, ConfigUserStore& users);

} // namespace vorta
