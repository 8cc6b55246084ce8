#pragma once
// What the windows the main window opens may ask of it: the open site and the shell's own steps (the
// modified mark, the title, the link with its message, the file commands with their questions, program
// access). Windows get this interface, never the main window, so no window includes the shell that
// includes every window.
#include <filesystem>
#include <string>

#include "core/app/access_rules.hpp"

namespace vorta {
class Site;
class TProgramAccess;
} // namespace vorta

namespace vorta::ui {

class Shell {
public:
    virtual ~Shell() = default;

    /// The open configuration with its link, worker and event database.
    virtual Site& site() = 0;
    /// Holds "dt.cf" and the "dane" folder.
    virtual const std::filesystem::path& mainPath() const = 0;
    /// Whether a configuration is open (also while the file key dialog waits for its key).
    virtual bool configurationOpen() const = 0;
    virtual void setModified(bool on) = 0;
    /// Title with the configuration name and the logged-in user.
    virtual void updateTitle(bool withConfigName = true) = 0;
    virtual void reloadRecentFiles() = 0;
    virtual void setPortName(const std::string& port) = 0;
    /// Opens the link and starts the worker (saying why when the port does not open), or stops the worker
    /// and closes the link.
    virtual bool OpenCloseCom(bool open) = 0;
    /// A window searching the bus takes the link (false when another search holds it) and gives it back
    /// (the link opens again when it was open).
    virtual bool beginLinkSearch() = 0;
    virtual void endLinkSearch() = 0;
    /// Closes the configuration (with the save question when fromMenu); false when the operator cancelled.
    virtual bool closeConfiguration(bool fromMenu) = 0;
    /// Takes a configuration made in the site's model by the new configuration window.
    virtual bool adoptNewConfiguration(const std::string& path) = 0;
    /// The settings' identifier change: job 25 with its progress window.
    virtual void queueSystemIdJob() = 0;

    virtual TProgramAccess& access() = 0;
    virtual int currentUser() const = 0;
    virtual const ProgramUserEntry* currentUserEntry() const = 0;
    /// The access table was changed by the program users window.
    virtual void programUsersChanged() = 0;
};

} // namespace vorta::ui
