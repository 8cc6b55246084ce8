#pragma once
// The desktop seam: links of the site maps open in the desktop's browser through openLink(), and reports are
// shown with the desktop's PDF viewer through showPdf(), so the events report and the users report open their
// files the same way and tests can install a viewer of their own; folders open through openFolder() the same
// way.
#include <functional>
#include <string>

namespace vorta::ui {

using PdfViewer = std::function<bool(const std::string& path)>;

/// Opens the file with the installed viewer, else the desktop's default application; false when none
/// could be started.
bool showPdf(const std::string& path);
/// Installs a viewer (empty: the desktop's again); returns the previous one.
PdfViewer setPdfViewer(PdfViewer viewer);

/// The same seam for links (a map's web button): the desktop's browser opens an http or https address.
using LinkOpener = std::function<bool(const std::string& url)>;
bool openLink(const std::string& url);
/// Installs an opener (empty: the desktop's again); returns the previous one.
LinkOpener setLinkOpener(LinkOpener opener);

using FolderOpener = std::function<bool(const std::string& folder)>;

/// Opens a folder in the desktop's file manager (or the installed opener); false when none started.
bool openFolder(const std::string& folder);
/// Installs an opener (empty: the desktop's again); returns the previous one.
FolderOpener setFolderOpener(FolderOpener opener);

} // namespace vorta::ui
