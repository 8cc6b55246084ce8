<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
    <context>
        <name>module</name>
        <message id="langSKROT">
            <source>PL</source>
            <translation>EN</translation>
        </message>
        <message id="langNAZWA">
            <source>Polski (Polish)</source>
            <translation>English</translation>
        </message>
        <message id="infoMSG">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <translation>Language version change will be apply after program restart!</translation>
        </message>
        <message id="codePage">
            <source>1250</source>
            <translation>1252</translation>
        </message>
    </context>
    <context>
        <name>app</name>
        <message id="kAlreadyRunning">
            <source>Program &quot;%s&quot; jest już uruchomiony!</source>
            <translation>Program &quot;%s&quot; is already running!</translation>
        </message>
        <message id="kMenuFile">
            <source>Plik</source>
            <translation>File</translation>
        </message>
        <message id="kNew">
            <source>Nowy</source>
            <translation>New</translation>
        </message>
        <message id="kOpen">
            <source>Otwórz</source>
            <translation>Open</translation>
        </message>
        <message id="kSave">
            <source>Zapisz</source>
            <translation>Save</translation>
        </message>
        <message id="kSaveAs">
            <source>Zapisz jako...</source>
            <translation>Save as...</translation>
        </message>
        <message id="kProgramAccess">
            <source>Dostęp do programu</source>
            <translation>Program access</translation>
        </message>
        <message id="kChangePassword">
            <source>Zmiana hasła</source>
            <translation>Change password</translation>
        </message>
        <message id="kProgramUsers">
            <source>Użytkownicy programu</source>
            <translation>Program users</translation>
        </message>
        <message id="kDataKey">
            <source>Klucz kodowania danych</source>
            <translation>Data encoding key</translation>
        </message>
        <message id="kClose">
            <source>Zamknij</source>
            <translation>Close</translation>
        </message>
        <message id="kExit">
            <source>Wyjście</source>
            <translation>Exit</translation>
        </message>
        <message id="kMenuModules">
            <source>Moduły</source>
            <translation>Modules</translation>
        </message>
        <message id="kModulesList">
            <source>Lista modułów</source>
            <translation>Modules list</translation>
        </message>
        <message id="kMenuUsers">
            <source>Użytkownicy</source>
            <translation>Users</translation>
        </message>
        <message id="kUsersList">
            <source>Lista użytkowników</source>
            <translation>Users list</translation>
        </message>
        <message id="kMenuEvents">
            <source>Zdarzenia</source>
            <translation>Events</translation>
        </message>
        <message id="kEventsList">
            <source>Lista zdarzeń</source>
            <translation>Events list</translation>
        </message>
        <message id="kMenuSettings">
            <source>Ustawienia</source>
            <translation>Settings</translation>
        </message>
        <message id="kSystemSettings">
            <source>Ustawienia systemu</source>
            <translation>System settings</translation>
        </message>
        <message id="kSchedules">
            <source>Harmonogramy</source>
            <translation>Schedules</translation>
        </message>
        <message id="kReadAll">
            <source>Odczyt</source>
            <translation>Read</translation>
        </message>
        <message id="kWriteAll">
            <source>Zapis</source>
            <translation>Save</translation>
        </message>
        <message id="kMenuOther">
            <source>Inne</source>
            <translation>Other</translation>
        </message>
        <message id="kSetTimeAll">
            <source>Ustawić czas we wszystkich modułach</source>
            <translation>Set time in all modules</translation>
        </message>
        <message id="kSitePlans">
            <source>Mapy</source>
            <translation>Site plans</translation>
        </message>
        <message id="kPresenceReport">
            <source>Raport obecności</source>
            <translation>Presence report</translation>
        </message>
        <message id="kPresenceControl">
            <source>Kontrola obecności</source>
            <translation>Presence control</translation>
        </message>
        <message id="kMenuHelp">
            <source>Pomoc</source>
            <translation>Help</translation>
        </message>
        <message id="kHelp">
            <source>Pomoc</source>
            <translation>Help</translation>
        </message>
        <message id="kAbout">
            <source>O programie</source>
            <translation>About...</translation>
        </message>
        <message id="kLicence">
            <source>Licencja...</source>
            <translation>License...</translation>
        </message>
        <message id="kLicenceTitle">
            <source>Licencja</source>
            <translation>Licence</translation>
        </message>
        <message id="kDocumentMissing">
            <source>Nie można otworzyć pliku %s. Dokumenty programu są instalowane razem z nim.</source>
            <translation>Cannot open the file %s. The program's documents are installed together with it.</translation>
        </message>
        <message id="kNotAvailableYet">
            <source>Ta funkcja nie jest jeszcze dostępna w tej wersji programu.</source>
            <translation>This function is not available yet in this version of the program.</translation>
        </message>
        <message id="kShowIdentifier">
            <source>Pokaż</source>
            <translation>Show</translation>
        </message>
        <message id="kHintSave">
            <source>Zapis danych do pliku konfiguracyjnego</source>
            <translation>Save data to configuration file</translation>
        </message>
        <message id="kHintModules">
            <source>Struktura konfiguracji</source>
            <translation>Configuration structure</translation>
        </message>
        <message id="kHintUsers">
            <source>Lista użytkowników i grupy</source>
            <translation>Groups and user lists</translation>
        </message>
        <message id="kHintEvents">
            <source>Lista zdarzeń</source>
            <translation>Events list</translation>
        </message>
        <message id="kHintPort">
            <source>Włączenie/wyłączenie portu RS</source>
            <translation>Enable/disable RS port</translation>
        </message>
        <message id="kHintStatusPath">
            <source>Położenie pliku konfiguracyjengo</source>
            <translation>Location of configuration file</translation>
        </message>
        <message id="kHintRx">
            <source>Sygnalizacja poprawnej komunikacji z urządzeniem</source>
            <translation>Indication of proper communication with device</translation>
        </message>
        <message id="kHintSchedules">
            <source>Harmonogramy dostępu użytkowników</source>
            <translation>Users access schedules</translation>
        </message>
        <message id="kHintWriteAll">
            <source>Zapis wszystkich danych</source>
            <translation>All data saving</translation>
        </message>
        <message id="kHintReadAll">
            <source>Odczyt wszystkich danych</source>
            <translation>All data readout</translation>
        </message>
        <message id="kAskReadAll">
            <source>Czy odczytać dane ze wszystkich modułów?</source>
            <translation>Read data from all of the modules?</translation>
        </message>
        <message id="kAskNotSynchronised">
            <source>Dane systemu nie są synchronizowane!Zapis z włączoną funkcją &quot;Zapisz tylko zmiany&quot; jest niemożliwyCzy zapisać wszystkie dane do modułu?</source>
            <translation>The system data are not synchronised!
Saving with &quot;Save only changes&quot; switched on is impossible
Write all data to the module?</translation>
        </message>
        <message id="kAskWriteAll">
            <source>Czy zapisać dane do wszystkich modułów?</source>
            <translation>Save data to all modules?</translation>
        </message>
        <message id="kSetTimeTitle">
            <source>Polecenie ustawienia nowego czasu</source>
            <translation>New time command</translation>
        </message>
        <message id="kAboutText">
            <source> Konfigurator modułów kontrolera przejścia</source>
            <translation> Access controller module configurator</translation>
        </message>
        <message id="kVersionLabel">
            <source>Wersja </source>
            <translation>Version </translation>
        </message>
        <message id="kUnsupportedFirmware">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <translation>This program does not support these modules.
You must install a newer version!</translation>
        </message>
        <message id="kOldFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <translation>Update controllers firmware version to %s or newer!</translation>
        </message>
        <message id="kFileFilter">
            <source>Plik konfiguracyjny (*.kkd)</source>
            <translation>Configuration file (*.kkd)</translation>
        </message>
        <message id="kSaveFilter">
            <source>Zapis pliku konfiguracyjnego (*.kkd)</source>
            <translation>Save configuration file (*.kkd)</translation>
        </message>
        <message id="kSaveAsTitle">
            <source>Zapis nowego pliku konfiguracyjnego</source>
            <translation>Save new configuration file</translation>
        </message>
        <message id="kFileVersion">
            <source>Program nie obsługuje tej wersji plików!</source>
            <translation>File version incompatible with softwere version!</translation>
        </message>
        <message id="kFileInvalid">
            <source>Niepoprawny plik konfiguracyjny %s</source>
            <translation>Incorrect configuration file %s</translation>
        </message>
        <message id="kAskOverwrite">
            <source>Ten plik (%s) już istnieje.Czy nadpisać ten plik?</source>
            <translation>This file (%s) already exists.
Overwrite this file?</translation>
        </message>
        <message id="kAskSaveChanges">
            <source>Dane do pliku konfiguracyjnego nie zostały zapisaneCzy zapisać dane do pliku?</source>
            <translation>The data have not been saved to the configuration file
Save the data to the file?</translation>
        </message>
        <message id="kAskQuit">
            <source>Czy zakończyć działanie programu?</source>
            <translation>Are you sure to quit the program ?</translation>
        </message>
        <message id="kAskQuitNotUploaded">
            <source>Dane nie zostały zapisane do modułów.Czy zakończyć działanie programu?</source>
            <translation>The data have not been written to the modules.
Exit the program?</translation>
        </message>
        <message id="kCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kLogin">
            <source>Login</source>
            <translation>Login</translation>
        </message>
        <message id="kPassword">
            <source>Hasło</source>
            <translation>Password</translation>
        </message>
        <message id="kProgramPassword">
            <source>Hasło programu</source>
            <translation>Program password</translation>
        </message>
        <message id="kEnterProgramPassword">
            <source>Wprowadź hasło programu</source>
            <translation>Enter program password</translation>
        </message>
        <message id="kFileKeyTitle">
            <source>Ten plik posiada inny klucz kodowania danych</source>
            <translation>This file has different data encoding key</translation>
        </message>
        <message id="kCode">
            <source>Kod</source>
            <translation>Code</translation>
        </message>
        <message id="kUserPasswordChange">
            <source>Zmiana hasła użytkownika</source>
            <translation>User password change</translation>
        </message>
        <message id="kNewPassword">
            <source>Nowe hasło</source>
            <translation>New password</translation>
        </message>
        <message id="kRepeatPassword">
            <source>Powtórz hasło</source>
            <translation>Repeat password</translation>
        </message>
        <message id="kKeyChange">
            <source>Zmiana klucza kodowania danych</source>
            <translation>Data encoding key change</translation>
        </message>
        <message id="kIncorrectPassword">
            <source>Niepoprawne hasło programu</source>
            <translation>Incorrect program password</translation>
        </message>
        <message id="kPasswordTooShort">
            <source>Hasło musi posiadać min 5 znaków</source>
            <translation>Password must consist of at least 5 characters</translation>
        </message>
        <message id="kPasswordsDiffer">
            <source>Hasło musi być identyczne w obu polach</source>
            <translation>New and repeated password must match</translation>
        </message>
        <message id="kPasswordChanged">
            <source>Zmieniono hasło użytkownika </source>
            <translation>User password changed </translation>
        </message>
        <message id="kKeyChanged">
            <source>Zmieniono klucz kodowania plików</source>
            <translation>Data encoding key changed</translation>
        </message>
        <message id="kColNo">
            <source>Lp.</source>
            <translation>No.</translation>
        </message>
        <message id="kColUserName">
            <source>Nazwa użytkownika</source>
            <translation>User name</translation>
        </message>
        <message id="kUserAuthority">
            <source>Uprawnienia użytkownika</source>
            <translation>User authority level</translation>
        </message>
        <message id="kServiceRights">
            <source>Uprawnienia serwisowe</source>
            <translation>Service rights</translation>
        </message>
        <message id="kAccessTo">
            <source>Dostęp do :</source>
            <translation>Access to:</translation>
        </message>
        <message id="kRightModuleState">
            <source>Stan modułu</source>
            <translation>Module state</translation>
        </message>
        <message id="kConfigFile">
            <source>Plik konfiguracyjny</source>
            <translation>Configuration file</translation>
        </message>
        <message id="kLoginTooShort">
            <source>Login musi posiadać min. 5 znaków</source>
            <translation>Login must contain at least 5 chars</translation>
        </message>
        <message id="kFileRequired">
            <source>Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!</source>
            <translation>This user of the program have to have an assigned configuration file!</translation>
        </message>
        <message id="kPageInformation">
            <source>Informacje</source>
            <translation>Information</translation>
        </message>
        <message id="kPageCommunication">
            <source>Komunikacja</source>
            <translation>Communication</translation>
        </message>
        <message id="kPageEvents">
            <source>Zdarzenia</source>
            <translation>Events</translation>
        </message>
        <message id="kPageInfoInput">
            <source>wejście informacyjne</source>
            <translation>Information input</translation>
        </message>
        <message id="kPageOther">
            <source>Inne</source>
            <translation>Other</translation>
        </message>
        <message id="kPageLanguages">
            <source>Wersje językowe</source>
            <translation>Language versions</translation>
        </message>
        <message id="kDescription">
            <source>Opis</source>
            <translation>Description</translation>
        </message>
        <message id="kRsPort">
            <source>Numer portu RS</source>
            <translation>RS232 port number</translation>
        </message>
        <message id="kSystemId">
            <source>Identyfikator systemu</source>
            <translation>System identifier</translation>
        </message>
        <message id="kExportFolder">
            <source>Katalog eksportu danych</source>
            <translation>Data folder</translation>
        </message>
        <message id="kDefaultFolder">
            <source>Katalog domyślny</source>
            <translation>Default folder</translation>
        </message>
        <message id="kEventsReadout">
            <source>Odczyt zdarzeń</source>
            <translation>Events readout</translation>
        </message>
        <message id="kLinesInFile">
            <source>Ilość linii w pliku eksportu</source>
            <translation>Number of lines in export file</translation>
        </message>
        <message id="kAutoExport">
            <source>Automatyczny eksport zdarzeń</source>
            <translation>Automatic events export</translation>
        </message>
        <message id="kExportFormat">
            <source>Eksportuj dane w formacie:</source>
            <translation>Export data in format:</translation>
        </message>
        <message id="kCsv">
            <source>  CSV</source>
            <translation>  CSV</translation>
        </message>
        <message id="kExcel">
            <source>  Excel</source>
            <translation>  Excel</translation>
        </message>
        <message id="kExportScope">
            <source>Zakres eksportu</source>
            <translation>Scope of export</translation>
        </message>
        <message id="kAllEvents">
            <source>Wszystkie zdarzenia</source>
            <translation>All events</translation>
        </message>
        <message id="kNewEvents">
            <source>Nowe zdarzenia</source>
            <translation>New events</translation>
        </message>
        <message id="kEveryDay">
            <source>Codziennie</source>
            <translation>Everyday</translation>
        </message>
        <message id="kDayOfWeek">
            <source>Dzień tygodnia</source>
            <translation>Day of the week</translation>
        </message>
        <message id="kEveryMonth">
            <source>Każdego miesiąca :</source>
            <translation>Every month:</translation>
        </message>
        <message id="kAtTime">
            <source>O godzinie:</source>
            <translation>At:</translation>
        </message>
        <message id="kInterval">
            <source>Interwał [gg]:</source>
            <translation>Interval [hh]:</translation>
        </message>
        <message id="kInfoInputDefinition">
            <source>Definicja zdarzeń z wejść informacyjnych</source>
            <translation>Definition of events from information inputs </translation>
        </message>
        <message id="kInformationN">
            <source>Informacja %d</source>
            <translation>Information %d</translation>
        </message>
        <message id="kSaveOnlyChanges">
            <source>Zapisz tylko zmiany</source>
            <translation>Save only changes</translation>
        </message>
        <message id="kUsersSync">
            <source>Synchronizacja użytkowników</source>
            <translation>Users synchronization</translation>
        </message>
        <message id="kTimePattern">
            <source>Wzorzec czasu (PC-&gt;Vorta-C2)</source>
            <translation>Time pattern (PC-&gt;Vorta-C2)</translation>
        </message>
        <message id="kUniqueLedger">
            <source>Unikalny nr księgowy</source>
            <translation>Unique ledger number</translation>
        </message>
        <message id="kClearHistory">
            <source>Kasuj historię otwartych plików konfiguracyjnych</source>
            <translation>Cancel the history of opened configuration files</translation>
        </message>
        <message id="kApply">
            <source>Zastosuj</source>
            <translation>Apply</translation>
        </message>
        <message id="kAvailableLanguages">
            <source>Dostępne wersje językowe</source>
            <translation>Available language versions</translation>
        </message>
        <message id="kIncorrectValue">
            <source>Niepoprawna wartość!</source>
            <translation>Incorrect value!</translation>
        </message>
        <message id="kChooseFolder">
            <source>Dokonaj wyboru katalogu:</source>
            <translation>Choose a folder:</translation>
        </message>
        <message id="kAskCreateFolder">
            <source>Podany katalog nie istnieje. Czy utworzyć katalog?</source>
            <translation>Folder does not exist. Create folder?</translation>
        </message>
        <message id="kEnterValidId">
            <source>Wpisz prawidłowy identyfikator systemu!</source>
            <translation>Enter valid system identifier!</translation>
        </message>
        <message id="kAskChangeId">
            <source>Uwaga! Brak łączności z niektórymi modułami.Zmiana identyfikatora teraz spowoduje konieczność rejestracji modułów po ponownym uzyskaniu połączenia.Czy zmienić identyfikator?</source>
            <translation>Warning! Some modules cannot be reached.
Changing the identifier now will require registering those modules once the connection is back.
Change the identifier?</translation>
        </message>
        <message id="kIdNotChanged">
            <source>Identyfikator nie został zmieniony</source>
            <translation>Identifier not changed</translation>
        </message>
        <message id="kLoadingData">
            <source>Trwa ładowanie danych ...</source>
            <translation>Loading data ...</translation>
        </message>
        <message id="kMonday">
            <source>Poniedziałek</source>
            <translation>Monday</translation>
        </message>
        <message id="kTuesday">
            <source>Wtorek</source>
            <translation>Tuesday</translation>
        </message>
        <message id="kWednesday">
            <source>Środa</source>
            <translation>Wednesday</translation>
        </message>
        <message id="kThursday">
            <source>Czwartek</source>
            <translation>Thursday</translation>
        </message>
        <message id="kFriday">
            <source>Piątek</source>
            <translation>Friday</translation>
        </message>
        <message id="kSaturday">
            <source>Sobota</source>
            <translation>Saturday</translation>
        </message>
        <message id="kSunday">
            <source>Niedziela</source>
            <translation>Sunday</translation>
        </message>
        <message id="kColoursTitle">
            <source>Ustawienie kolorów zdarzeń</source>
            <translation>Setting event colours</translation>
        </message>
        <message id="kEventType">
            <source>Typ zdarzeń: </source>
            <translation>Event type: </translation>
        </message>
        <message id="kUseColours">
            <source>Użyj kolorów zdarzeń</source>
            <translation>Colours using for events</translation>
        </message>
        <message id="kColourGlobalBg">
            <source>Kolor tła listy zdarzeń globalnych</source>
            <translation>Background colour of global events list</translation>
        </message>
        <message id="kColourModuleBg">
            <source>Kolor tła listy zdarzeń z wybranego modułu</source>
            <translation>Background colour of selected module events list</translation>
        </message>
        <message id="kColourAlarms">
            <source>Alarmowe</source>
            <translation>Alarms</translation>
        </message>
        <message id="kColourGranted">
            <source>Udzielenie dostępu</source>
            <translation>Access granted</translation>
        </message>
        <message id="kColourDenied">
            <source>Odmowa dostępu</source>
            <translation>Access denied</translation>
        </message>
        <message id="kColourSystem">
            <source>Systemowe</source>
            <translation>System</translation>
        </message>
        <message id="kColourTampers">
            <source>Sabotaże</source>
            <translation>Tampers</translation>
        </message>
        <message id="kColourModuleParams">
            <source>Modyfikacja parametrów modułu</source>
            <translation>Modify module parameters</translation>
        </message>
        <message id="kColourUserParams">
            <source>Modyfikacja parametrów użytkownika</source>
            <translation>Modify user parameters</translation>
        </message>
        <message id="kColourProgram">
            <source>Zdarzenia programu</source>
            <translation>Program events</translation>
        </message>
        <message id="kNewConfigTitle">
            <source>Nowy plik konfiguracyjny</source>
            <translation>New configuration file</translation>
        </message>
        <message id="kSystemName">
            <source>Nazwa systemu</source>
            <translation>System name</translation>
        </message>
        <message id="kSystemDescription">
            <source>Opis systemu</source>
            <translation>System description</translation>
        </message>
        <message id="kNewModules">
            <source>Nowe moduły</source>
            <translation>New modules</translation>
        </message>
        <message id="kFind">
            <source>Wyszukaj</source>
            <translation>Find</translation>
        </message>
        <message id="kAskReplaceFile">
            <source>Plik z danymi o tej nazwie już istnieje!</source>
            <translation>A data file of this name already exists!</translation>
        </message>
        <message id="kAskReplaceFile2">
            <source>Czy zastąpić plik konfiguracyjny?</source>
            <translation>Replace the configuration file?</translation>
        </message>
        <message id="kStop">
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message id="kBusTitle">
            <source>Komunikacja</source>
            <translation>Communication</translation>
        </message>
        <message id="kQuality">
            <source>Jakość łączności [%]</source>
            <translation>Communication quality [%]</translation>
        </message>
        <message id="kErrors">
            <source>Ilość błędów</source>
            <translation>Errors amount</translation>
        </message>
        <message id="kClear">
            <source>Kasuj</source>
            <translation>Clear</translation>
        </message>
        <message id="kSystemIdentifierJob">
            <source>Identyfikator systemu</source>
            <translation>System identifier</translation>
        </message>
        <message id="kDataComparison">
            <source>Porównanie danych</source>
            <translation>Data comparison</translation>
        </message>
        <message id="kFileSaveFailed">
            <source>Nie udało się zapisać pliku %s</source>
            <translation>Could not save the file %s</translation>
        </message>
        <message id="kFileOpenFailed">
            <source>Nie można otworzyć pliku %s</source>
            <translation>Cannot open the file %s</translation>
        </message>
        <message id="kAccessFileFailed">
            <source>Nie udało się zapisać pliku dostępu do programu</source>
            <translation>Could not save the program access file</translation>
        </message>
        <message id="kNoConverterPorts">
            <source>Brak portów</source>
            <translation>No ports</translation>
        </message>
        <message id="kLinkClosedByIdentifier">
            <source>Połączenie z modułami zostało zamknięte: identyfikator systemu &quot;%s&quot; nie zaczyna się od czterech liter lub cyfr. Wpisz prawidłowy identyfikator systemu w ustawieniach (zakładka Komunikacja).</source>
            <translation>The connection with the modules was closed: the system identifier &quot;%s&quot; does not start with four letters or digits. Enter a valid system identifier in the settings (Communication page).</translation>
        </message>
        <message id="kConfigOpenElsewhere">
            <source>Plik %s jest otwarty w programie %s (proces %s).</source>
            <translation>The file %s is open in the program %s (process %s).</translation>
        </message>
        <message id="kConfigSavedElsewhere">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %s).</source>
            <translation>The file %s is being saved by the program %s (process %s).</translation>
        </message>
        <message id="kConfigLockedUnknown">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <translation>The file %s is being saved by another program.</translation>
        </message>
        <message id="kFieldCharacterUnfit">
            <source>%s: znaku &quot;%s&quot; nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej Windows-1250)</source>
            <translation>%s: the character &quot;%s&quot; cannot be saved in the configuration file (only characters of code page Windows-1250)</translation>
        </message>
        <message id="kFieldTooLong">
            <source>%s: tekst dłuższy niż %d znaków</source>
            <translation>%s: text longer than %d characters</translation>
        </message>
        <message id="kBackupNotMade">
            <source>Plik %s zapisano, ale kopii zapasowej nie udało się utworzyć w %s (%s).</source>
            <translation>The file %s was saved, but its backup copy could not be made in %s (%s).</translation>
        </message>
        <message id="kFileSavedLead">
            <source>Zapisano do pliku:</source>
            <translation>Saved to file:</translation>
        </message>
        <message id="kOpenFolderAsk">
            <source>Czy otworzyć folder z plikiem?</source>
            <translation>Open the folder with the file?</translation>
        </message>
        <message id="kOpenFolderFailed">
            <source>Nie udało się otworzyć folderu %s.</source>
            <translation>The folder %s could not be opened.</translation>
        </message>
    </context>
    <context>
        <name>link</name>
        <message id="kConverterName">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <translation>Converter USB &lt;--&gt; RS 485</translation>
        </message>
        <message id="kReaderA">
            <source>A</source>
            <translation>A</translation>
        </message>
        <message id="kReaderB">
            <source>B</source>
            <translation>B</translation>
        </message>
        <message id="kPortOpenError">
            <source>Błąd otwarcia portu </source>
            <translation>Port opening error </translation>
        </message>
        <message id="kScanTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <translation>Search for door controller modules</translation>
        </message>
        <message id="kScanCount">
            <source>Liczba wykrytych modułów:</source>
            <translation>Number of detected modules:</translation>
        </message>
        <message id="kScanPortLost">
            <source>Port %s zamknął się w trakcie wyszukiwania (przy adresie %d).</source>
            <translation>The port %s closed during the search (at address %d).</translation>
        </message>
        <message id="kPortNotChosen">
            <source>Nie wybrano portu.</source>
            <translation>No port chosen.</translation>
        </message>
        <message id="kPortNoAlias">
            <source>Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy.</source>
            <translation>The name %s points to no device; &quot;vorta ports&quot; shows the ports of this computer and their names.</translation>
        </message>
        <message id="kPortNoDevice">
            <source>Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty.</source>
            <translation>The device %s does not exist: check that the converter is connected; &quot;vorta ports&quot; shows the ports.</translation>
        </message>
        <message id="kPortJoinGroup">
            <source>Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie.</source>
            <translation>No permission for the device %s: the device belongs to the group %s; add yourself with `sudo usermod -aG %s $USER` and log in again.</translation>
        </message>
        <message id="kPortNoPermission">
            <source>Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev programu (70-vortalight.rules) i podłącz konwerter ponownie.</source>
            <translation>No permission for the device %s, and its group %s cannot open it either; install the program's udev rule (70-vortalight.rules) and connect the converter again.</translation>
        </message>
        <message id="kPortBusyBy">
            <source>Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj ponownie.</source>
            <translation>The device %s is busy with the program %s (PID %d); close that program and try again.</translation>
        </message>
        <message id="kPortBusy">
            <source>Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie.</source>
            <translation>The device %s is busy with another program; close it and try again.</translation>
        </message>
        <message id="kPortNotSerial">
            <source>%s nie jest portem szeregowym.</source>
            <translation>%s is not a serial port.</translation>
        </message>
        <message id="kPortOpenFailed">
            <source>Urządzenie %s nie daje się otworzyć: %s.</source>
            <translation>The device %s cannot be opened: %s.</translation>
        </message>
    </context>
    <context>
        <name>controller</name>
        <message id="kModuleOfAddress">
            <source>Moduł o adresie %s</source>
            <translation>Module of address %s</translation>
        </message>
        <message id="kModuleDescription">
            <source>Opis modułu kontrolera przejścia</source>
            <translation>Door controller module description</translation>
        </message>
        <message id="kNotSupportedModules">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <translation>This program does not support these modules.
You must install a newer version!</translation>
        </message>
        <message id="kUpdateFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <translation>Update controllers firmware version to %s or newer!</translation>
        </message>
        <message id="kOmitted">
            <source>Pominięto</source>
            <translation>Ommited</translation>
        </message>
        <message id="kDataEditMode">
            <source>Tryb edycji danych</source>
            <translation>Data edit mode</translation>
        </message>
        <message id="kListModel1">
            <source>%s  VORTA-C2   %s</source>
            <translation>%s  VORTA-C2   %s</translation>
        </message>
        <message id="kListModel2">
            <source>%s  VORTA-C2W   %s</source>
            <translation>%s  VORTA-C2W   %s</translation>
        </message>
        <message id="kListModel3">
            <source>%s  VORTA-C2-P   %s</source>
            <translation>%s  VORTA-C2-P   %s</translation>
        </message>
        <message id="kListModel4">
            <source>%s  VORTA-C2W-P   %s</source>
            <translation>%s  VORTA-C2W-P   %s</translation>
        </message>
        <message id="kFirmwareTooOldLine">
            <source>Oprogramowanie modułu (%s) jest za stare do tej operacji; zaktualizuj je do wersji %s lub nowszej</source>
            <translation>The module's firmware (%s) is too old for this operation; update it to version %s or newer</translation>
        </message>
    </context>
    <context>
        <name>structure</name>
        <message id="kJobReadOptions">
            <source>Odczyt opcji </source>
            <translation>Option readout</translation>
        </message>
        <message id="kJobReadSchedules">
            <source>Odczyt harmonogramów</source>
            <translation>Schedules readout</translation>
        </message>
        <message id="kJobReadUsers">
            <source>Odczyt użytkowników</source>
            <translation>Users readout</translation>
        </message>
        <message id="kJobReadAll">
            <source>Odczyt wszystkich danych</source>
            <translation>All data readout</translation>
        </message>
        <message id="kJobReadStart">
            <source>Rozpoczęcie odczytu danych</source>
            <translation>Start of data readout</translation>
        </message>
        <message id="kJobReadEnd">
            <source>Zakończenie odczytu danych.</source>
            <translation>End of data readout</translation>
        </message>
        <message id="kJobWriteOptions">
            <source>Zapis opcji </source>
            <translation>Option saving</translation>
        </message>
        <message id="kJobWriteSchedules">
            <source>Zapis harmonogramów</source>
            <translation>Writing schedules</translation>
        </message>
        <message id="kJobWriteUsers">
            <source>Zapis użytkowników</source>
            <translation>Users saving</translation>
        </message>
        <message id="kJobWriteAll">
            <source>Zapis wszystkich danych</source>
            <translation>All data saving</translation>
        </message>
        <message id="kJobSynchronise">
            <source>Synchronizacja danych</source>
            <translation>Data synchronization</translation>
        </message>
        <message id="kJobWriteStart">
            <source>Rozpoczęcie zapisu danych</source>
            <translation>Start of data saving</translation>
        </message>
        <message id="kJobWriteEnd">
            <source>Zakończenie zapisu danych.</source>
            <translation>End of data saving</translation>
        </message>
        <message id="kJobSchedulesWord">
            <source>Harmonogramy</source>
            <translation>Schedules</translation>
        </message>
        <message id="kJobRegisterAll">
            <source>Rejestracja wszystkich modułów</source>
            <translation>All modules registering</translation>
        </message>
        <message id="kOutcomeWritten">
            <source>zapisano</source>
            <translation>written</translation>
        </message>
        <message id="kOutcomeRead">
            <source>odczytano</source>
            <translation>read</translation>
        </message>
        <message id="kOutcomeNothingToSave">
            <source>brak zmian do zapisania</source>
            <translation>no changes to write</translation>
        </message>
        <message id="kOutcomeAlreadyRegistered">
            <source>już zarejestrowany</source>
            <translation>already registered</translation>
        </message>
        <message id="kOutcomeInStep">
            <source>zgodny z programem</source>
            <translation>in step with the program</translation>
        </message>
        <message id="kOutcomeSkipped">
            <source>pominięty</source>
            <translation>skipped</translation>
        </message>
        <message id="kOutcomeNotRegistered">
            <source>niezarejestrowany</source>
            <translation>not registered</translation>
        </message>
        <message id="kOutcomeNoAnswer">
            <source>brak odpowiedzi</source>
            <translation>no answer</translation>
        </message>
        <message id="kOutcomeEditMode">
            <source>w trybie edycji danych</source>
            <translation>in data edit mode</translation>
        </message>
        <message id="kOutcomeFailed">
            <source>błąd transmisji</source>
            <translation>transmission error</translation>
        </message>
        <message id="kOutcomeInterrupted">
            <source>przerwano</source>
            <translation>interrupted</translation>
        </message>
        <message id="kOutcomeFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <translation>module firmware too old</translation>
        </message>
        <message id="kJobRegisterOne">
            <source>Rejestracja modułu %s</source>
            <translation>Registering module %s</translation>
        </message>
        <message id="kJobRegisterStart">
            <source>Rozpoczęcie procedury rejestracji modułów</source>
            <translation>Start of modules registering procedure</translation>
        </message>
        <message id="kJobRegisterEnd">
            <source>Zakończenie procedury rejestracji modułów</source>
            <translation>End of module registration procedure</translation>
        </message>
        <message id="kJobNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <translation>Module is not registered</translation>
        </message>
        <message id="kJobNoLink">
            <source>Brak komunikacji z modułem</source>
            <translation>Lack of communication with the module</translation>
        </message>
        <message id="kJobWriteError">
            <source>Błąd zapisu danych do modułu</source>
            <translation>Error during uploading to module</translation>
        </message>
        <message id="kJobNothingToWrite">
            <source>Nie ma nic do zapisu</source>
            <translation>Nothing to save</translation>
        </message>
        <message id="kJobInterrupted">
            <source>Proces przerwany przez użytkownika</source>
            <translation>Operation terminated by user</translation>
        </message>
        <message id="kCatOutputs">
            <source>Wyjścia</source>
            <translation>Outputs</translation>
        </message>
        <message id="kCatInputs">
            <source>Wejścia</source>
            <translation>Inputs</translation>
        </message>
        <message id="kCatDoor">
            <source>Przejście</source>
            <translation>Door</translation>
        </message>
        <message id="kCatOptions">
            <source>Opcje</source>
            <translation>Options</translation>
        </message>
        <message id="kCatLcd">
            <source>LCD</source>
            <translation>LCD</translation>
        </message>
        <message id="kCatKeypad">
            <source>Sposób dostępu z terminala</source>
            <translation>Access method from keypad</translation>
        </message>
        <message id="kCatDst">
            <source>Czas letni/zimowy:</source>
            <translation>Summer time (DST):</translation>
        </message>
        <message id="kCatTransmission">
            <source>Format transmisji</source>
            <translation>Transmission format</translation>
        </message>
        <message id="kRowDaily">
            <source>Sch. dzienny </source>
            <translation>Daily sch. </translation>
        </message>
        <message id="kRowWeekly">
            <source>Schem. tyg. </source>
            <translation>Weekly sch. </translation>
        </message>
        <message id="kRowException">
            <source>Wyjątek</source>
            <translation>Exception</translation>
        </message>
        <message id="kCompareTitle">
            <source>Porównanie danych</source>
            <translation>Data comparison</translation>
        </message>
        <message id="kLackOfSync">
            <source>Brak synchronizacji danych!</source>
            <translation>Lack of data synchronization!</translation>
        </message>
        <message id="kOutOfStepHint">
            <source>Dane tych modułów różnią się od danych programu: „Komparacja” porównuje je. Zdarzenia są pobierane bez przerwy.</source>
            <translation>The data of these modules differ from the program's: &quot;Comparison&quot; compares them. Events are fetched without a break.</translation>
        </message>
        <message id="kUserConflictRow">
            <source>Użytk.    %00000.5d</source>
            <translation>User   %00000.5d </translation>
        </message>
        <message id="kProgressAbort">
            <source>Przerwij</source>
            <translation>Abort</translation>
        </message>
        <message id="kProgressTracking">
            <source>Śledzenie</source>
            <translation>Tracking</translation>
        </message>
        <message id="kProgressColModule">
            <source>Moduł</source>
            <translation>Module</translation>
        </message>
        <message id="kProgressColState">
            <source>Stan procesu</source>
            <translation>Process state</translation>
        </message>
        <message id="kProgressOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="kAutoAccept">
            <source>Automatycznie akceptuj</source>
            <translation>Accept automatically</translation>
        </message>
        <message id="kAutoPresence">
            <source>Obecność w kontrolerze</source>
            <translation>Presence in controller</translation>
        </message>
        <message id="kAutoCard">
            <source>Kartę/pastylkę</source>
            <translation>Card/iButton</translation>
        </message>
        <message id="kAutoCode">
            <source>Kod</source>
            <translation>Code</translation>
        </message>
        <message id="kNoneChosen">
            <source>Nie wybrano żadnej opcji</source>
            <translation>No any selected  options</translation>
        </message>
        <message id="kSearchTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <translation>Search for door controller modules</translation>
        </message>
        <message id="kSearchFoundCount">
            <source>Liczba wykrytych modułów:</source>
            <translation>Number of detected modules:</translation>
        </message>
        <message id="kSearchAbort">
            <source>Przerwij</source>
            <translation>Abort</translation>
        </message>
        <message id="kSearchCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kSearchSummary">
            <source>Znaleziono modułów: %d (nowe: %d, z tego systemu: %d, obce: %d); nie odpowiada: %d.</source>
            <translation>Modules found: %d (new: %d, of this system: %d, foreign: %d); not answering: %d.</translation>
        </message>
        <message id="kSearchSummaryNoSystem">
            <source>Znaleziono modułów: %d (nowe: %d, zarejestrowane w systemie: %d); nie odpowiada: %d.</source>
            <translation>Modules found: %d (new: %d, registered in the system: %d); not answering: %d.</translation>
        </message>
        <message id="kStructTitle">
            <source>Lista modułów</source>
            <translation>Modules list</translation>
        </message>
        <message id="kStructColNo">
            <source>Lp.</source>
            <translation>No.</translation>
        </message>
        <message id="kStructColAddress">
            <source>Adres</source>
            <translation>Address</translation>
        </message>
        <message id="kStructColName">
            <source>Nazwa modułu</source>
            <translation>Module name</translation>
        </message>
        <message id="kStructHintNoLink">
            <source>Brak komunikacji z modułem</source>
            <translation>Lack of communication with the module</translation>
        </message>
        <message id="kStructHintNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <translation>Module is not registered</translation>
        </message>
        <message id="kStructHintDifferentData">
            <source>Różne dane</source>
            <translation>Different data</translation>
        </message>
        <message id="kStructHintPcOptions">
            <source>Zmieniono opcje w programie</source>
            <translation>Options have been changed in program</translation>
        </message>
        <message id="kStructModuleTime">
            <source>Czas modułu</source>
            <translation>Module time</translation>
        </message>
        <message id="kStructInvalidAddress">
            <source>Niepoprawny adres urządzenia</source>
            <translation>Invalid device address</translation>
        </message>
        <message id="kStructAddressTaken">
            <source>Urządzenie o podanym adresie już istnieje</source>
            <translation>Device with specified address already exist</translation>
        </message>
        <message id="kStructAskRemove">
            <source>Czy chcesz usunąć urządzenie?</source>
            <translation>Do you want to remove device?</translation>
        </message>
        <message id="kStructAskRead">
            <source>Czy odczytać opcje z modułu?</source>
            <translation>Read options from modules?</translation>
        </message>
        <message id="kStructPortError">
            <source>Błąd otwarcia portu </source>
            <translation>Port opening error </translation>
        </message>
        <message id="kStructAskAddress">
            <source>Podaj adres dla nowego urządzenia</source>
            <translation>Enter address for new device</translation>
        </message>
        <message id="kStructHintPcSchedules">
            <source>Zmieniono harmonogramy w programie</source>
            <translation>Schedules have been modyfied in program</translation>
        </message>
        <message id="kStructHintPcUsers">
            <source>Zmieniono dane użytkowników w programie</source>
            <translation>Users data have been modyfied in program</translation>
        </message>
        <message id="kStructHintModuleOptions">
            <source>Zmieniono opcje modułu</source>
            <translation>Module options changed</translation>
        </message>
        <message id="kStructHintModuleUsers">
            <source>Zmieniono dane użytkowników modułu</source>
            <translation>The module's user data were changed</translation>
        </message>
        <message id="kStructHintLastConnection">
            <source>Ostanie połączenie</source>
            <translation>Last connection</translation>
        </message>
        <message id="kStructAskWrite">
            <source>Czy zapisać opcje do modułu?</source>
            <translation>Save options to modules?</translation>
        </message>
        <message id="kActAdd">
            <source>Dodaj</source>
            <translation>Add</translation>
        </message>
        <message id="kActAddHint">
            <source>Dodanie nowego modułu</source>
            <translation>Add a new module</translation>
        </message>
        <message id="kActRemove">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kActReadHint">
            <source>Odczyt opcji z wybranego modułu</source>
            <translation>Read the options of the selected module</translation>
        </message>
        <message id="kActWriteHint">
            <source>Zapis opcji do wybranego modułu</source>
            <translation>Write the options to the selected module</translation>
        </message>
        <message id="kActCopy">
            <source>Kopiuj moduł</source>
            <translation>Copy module</translation>
        </message>
        <message id="kActRegister">
            <source>Rejestruj moduł</source>
            <translation>Register module</translation>
        </message>
        <message id="kActRegisterAll">
            <source>Rejestruj wszystkie moduły</source>
            <translation>Register all modules</translation>
        </message>
        <message id="kActSearchHint">
            <source>Szukanie nowych modułów kontroli dostępu</source>
            <translation>Search for new access control modules</translation>
        </message>
        <message id="kActSetClock">
            <source>Ustaw czas</source>
            <translation>Set time</translation>
        </message>
        <message id="kActSetClockHint">
            <source>Przesłanie do modułu czasu z programu</source>
            <translation>Send the program's time to the module</translation>
        </message>
        <message id="kActUnblock">
            <source>Odblokuj</source>
            <translation>Unblock</translation>
        </message>
        <message id="kActControl">
            <source>Kontroluj</source>
            <translation>Control</translation>
        </message>
        <message id="kActDefaults">
            <source>Opcje domyślne</source>
            <translation>Set default</translation>
        </message>
        <message id="kActDefaultsHint">
            <source>Ustawienie wartości domyślnych</source>
            <translation>Set the default values</translation>
        </message>
        <message id="kActEventsHint">
            <source>Zdarzenia z wybranego modułu</source>
            <translation>Events of the selected module</translation>
        </message>
        <message id="kActModuleStateHint">
            <source>Stany alarmowe</source>
            <translation>Alarm states</translation>
        </message>
        <message id="kActComparison">
            <source>Komparacja</source>
            <translation>Comparison</translation>
        </message>
        <message id="kCopyFrom">
            <source>Kopiowanie parametrów z urządzenia %s do:</source>
            <translation>Copy parameters from device %s to:</translation>
        </message>
        <message id="kCopyAskExisting">
            <source>Urządzenie o podanym adresie już istniejeCzy zmienić parametry tego urządzenia?</source>
            <translation>A device with this address already exists
Change the parameters of that device?</translation>
        </message>
        <message id="kRegAskFactory">
            <source>Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.Czy dodać go do systemu?</source>
            <translation>An access controller module with factory settings was found.
Add it to the system?</translation>
        </message>
        <message id="kRegAskForeign">
            <source>Wykryty moduł należy do innej konfiguracji.Czy ustawić wartości domyślne i dodać go do obecnej struktury?Ustawienie wartości domyślnych spowoduje utratę danych zapisanych w module.</source>
            <translation>The module found belongs to another configuration.
Set the default values and add it to the present structure?
Setting the default values will erase the data stored in the module.</translation>
        </message>
        <message id="kRegAskSerialDiffers">
            <source>Moduł o takim adresie jest już zarejestrowany!Jeśli chcesz zastąpić zainstalowany już moduł wykrytym urządzeniem muszą w nim zostać ustawione wartości domyślne.Czy ustawić wartości domyślne i dodać wykryty moduł?</source>
            <translation>A module with this address is already registered!
To replace the installed module with the device found, 
the default values must be set in it.
Set the default values and add the module found?</translation>
        </message>
        <message id="kRegAskNotRegistered">
            <source>Ten moduł nie jest jeszcze zarejestrowanyCzy dokonać jego rejestracji?</source>
            <translation>This module is not registered yet
Register it?</translation>
        </message>
        <message id="kAskDefaults">
            <source>Czy chcesz ustawić parametry domyślne?</source>
            <translation>Do you want to set default parameters?</translation>
        </message>
        <message id="kRegAllWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <translation>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</translation>
        </message>
        <message id="kRegAllAsk">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <translation>Register all modules?</translation>
        </message>
        <message id="kDoorAskOff">
            <source>Czy na pewno wyłączyć odblokowanie przejścia?</source>
            <translation>End the door unblocking?</translation>
        </message>
        <message id="kDoorAskOn">
            <source>Czy na pewno włączyć odblokowanie przejścia?</source>
            <translation>Start the door unblocking?</translation>
        </message>
        <message id="kFirmwareDiffers">
            <source>Różne wersje oprogramowania modułów!</source>
            <translation>Different versions of modules firmware</translation>
        </message>
        <message id="kLoadingModules">
            <source>Trwa ładowanie danych</source>
            <translation>Loading data</translation>
        </message>
        <message id="kVoltage">
            <source>Napięcie %s V DC</source>
            <translation>Voltage %s V DC</translation>
        </message>
        <message id="kCardReader">
            <source>Czytnik kart</source>
            <translation>The card reader</translation>
        </message>
        <message id="kLastWriteDone">
            <source> %s wykonano zapis danych do modułu</source>
            <translation> %s data written in module</translation>
        </message>
        <message id="kLastReadDone">
            <source> %s wykonano odczyt danych z modułu</source>
            <translation> %s data read from module</translation>
        </message>
        <message id="kCmpOptionsPanel">
            <source>Porównanie opcji</source>
            <translation>Options comparison</translation>
        </message>
        <message id="kCmpSchedulesPanel">
            <source>Porównanie harmonogramów</source>
            <translation>Schedules comparison</translation>
        </message>
        <message id="kCmpUsersPanel">
            <source>Porównanie danych użytkowników</source>
            <translation>Users data comparison</translation>
        </message>
        <message id="kCmpColProgram">
            <source>Dane programu</source>
            <translation>Program data</translation>
        </message>
        <message id="kCmpColDiff">
            <source>&lt;&gt;</source>
            <translation>&lt;&gt;</translation>
        </message>
        <message id="kCmpColModule">
            <source>Dane modułu</source>
            <translation>Module data</translation>
        </message>
        <message id="kCmpDetails">
            <source>Szczegóły</source>
            <translation>Details</translation>
        </message>
        <message id="kCmpToProgram">
            <source>Do programu</source>
            <translation>To the program</translation>
        </message>
        <message id="kCmpToModule">
            <source>Do modułu</source>
            <translation>To the module</translation>
        </message>
        <message id="kCmpAllToProgram">
            <source>Wszystkie do programu</source>
            <translation>All to the program</translation>
        </message>
        <message id="kCmpAllToModule">
            <source>Wszystkie do modułu</source>
            <translation>All to the module</translation>
        </message>
        <message id="kNonSyncRefresh">
            <source>Odśwież</source>
            <translation>Refresh</translation>
        </message>
        <message id="kNonSyncCompare">
            <source>Komparacja</source>
            <translation>Comparison</translation>
        </message>
        <message id="kNonSyncColAddress">
            <source>Adr.</source>
            <translation>Addr.</translation>
        </message>
        <message id="kRegisterWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <translation>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</translation>
        </message>
        <message id="kRegisterModuleAsk">
            <source>Czy zarejestrować moduł %s?</source>
            <translation>Register module %s?</translation>
        </message>
        <message id="kRegisterYes">
            <source>Tak</source>
            <translation>Yes</translation>
        </message>
        <message id="kRegisterYesToAll">
            <source>Tak na wszystkie</source>
            <translation>Yes to all</translation>
        </message>
        <message id="kRegisterSkip">
            <source>Pomiń</source>
            <translation>Skip</translation>
        </message>
        <message id="kRegisterNo">
            <source>Nie</source>
            <translation>No</translation>
        </message>
        <message id="kRegisterAskAll">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <translation>Register all modules?</translation>
        </message>
        <message id="kRegisterSkipped">
            <source>Pominięto rejestrację modułu</source>
            <translation>Module registration skipped</translation>
        </message>
        <message id="kPanelTabGeneral">
            <source>Ogólne</source>
            <translation>General</translation>
        </message>
        <message id="kPanelTabOutputs">
            <source>Wyjścia</source>
            <translation>Outputs</translation>
        </message>
        <message id="kPanelTabDoor">
            <source>Przejście</source>
            <translation>Door</translation>
        </message>
        <message id="kPanelTabAdditional">
            <source>Dodatkowe</source>
            <translation>Additional</translation>
        </message>
        <message id="kPanelTabLcd">
            <source>LCD</source>
            <translation>LCD</translation>
        </message>
        <message id="kPanelTabSummer">
            <source>Czas letni</source>
            <translation>Summer time</translation>
        </message>
        <message id="kPanelDescription">
            <source>Opis</source>
            <translation>Description</translation>
        </message>
        <message id="kPanelInputs">
            <source>Wejścia</source>
            <translation>Inputs</translation>
        </message>
        <message id="kPanelInputN">
            <source>Wejście %d</source>
            <translation>Input %d</translation>
        </message>
        <message id="kPanelNormallyOpen">
            <source>NO</source>
            <translation>NO</translation>
        </message>
        <message id="kPanelNormallyClosed">
            <source>NC</source>
            <translation>NC</translation>
        </message>
        <message id="kPanelSensitivity">
            <source>Czułość</source>
            <translation>Sensitivity</translation>
        </message>
        <message id="kPanelOutputN">
            <source>Wyjście %d</source>
            <translation>Output %d</translation>
        </message>
        <message id="kPanelOutputTime">
            <source>Czas działania</source>
            <translation>Operating time</translation>
        </message>
        <message id="kPanelSeconds">
            <source>sekundy</source>
            <translation>seconds</translation>
        </message>
        <message id="kPanelMinutes">
            <source>minuty</source>
            <translation>minutes</translation>
        </message>
        <message id="kPanelPolarity">
            <source>Odwrócona polaryzacja</source>
            <translation>Reversed polarity</translation>
        </message>
        <message id="kPanelTriggerFirst">
            <source>Wejście siłowe</source>
            <translation>Forced entry</translation>
        </message>
        <message id="kPanelTrigger1">
            <source>Zbyt długo otwarte drzwi</source>
            <translation>Door open too long</translation>
        </message>
        <message id="kPanelTrigger2">
            <source>Skanowanie</source>
            <translation>Scanning</translation>
        </message>
        <message id="kPanelTrigger3">
            <source>Brak obecności terminala</source>
            <translation>No terminal presence</translation>
        </message>
        <message id="kPanelTrigger4">
            <source>Stan drzwi</source>
            <translation>Door state</translation>
        </message>
        <message id="kPanelTrigger5">
            <source>Sygnał dzwonka</source>
            <translation>Bell signal</translation>
        </message>
        <message id="kPanelTrigger6">
            <source>Brak zasilania AC</source>
            <translation>AC power loss</translation>
        </message>
        <message id="kPanelTrigger7">
            <source>Niski stan akumulatora</source>
            <translation>Low battery</translation>
        </message>
        <message id="kPanelTrigger8">
            <source>Otwarte drzwi</source>
            <translation>Door open</translation>
        </message>
        <message id="kPanelTrigger9">
            <source>Sabotaż</source>
            <translation>Tamper</translation>
        </message>
        <message id="kPanelTrigger10">
            <source>Dostęp z terminala A</source>
            <translation>Access from terminal A</translation>
        </message>
        <message id="kPanelTrigger11">
            <source>Dostęp z terminala B</source>
            <translation>Access from terminal B</translation>
        </message>
        <message id="kPanelAccessTime">
            <source>Czas dostępu [s]</source>
            <translation>Access time [s]</translation>
        </message>
        <message id="kPanelDoorOpenTime">
            <source>Maksymalny czas otwarcia drzwi [s]</source>
            <translation>Maximum door open time [s]</translation>
        </message>
        <message id="kPanelRelayOffOpening">
            <source>Wyłącz przekaźnik po otwarciu drzwi</source>
            <translation>Switch the relay off when the door opens</translation>
        </message>
        <message id="kPanelRelayOffClosing">
            <source>Wyłącz przekaźnik po zamknięciu drzwi</source>
            <translation>Switch the relay off when the door closes</translation>
        </message>
        <message id="kPanelUnblocking">
            <source>Odblokowanie przejścia</source>
            <translation>Door unblocking</translation>
        </message>
        <message id="kPanelBlocking">
            <source>Zablokowanie przejścia</source>
            <translation>Door blocking</translation>
        </message>
        <message id="kPanelByTime">
            <source>Czas</source>
            <translation>Time</translation>
        </message>
        <message id="kPanelBySchedule">
            <source>Harmonogram</source>
            <translation>Schedule</translation>
        </message>
        <message id="kPanelStart">
            <source>Początek</source>
            <translation>Start</translation>
        </message>
        <message id="kPanelEnd">
            <source>Koniec</source>
            <translation>End</translation>
        </message>
        <message id="kPanelDoorStatusControl">
            <source>Kontrola czujnika otwarcia drzwi</source>
            <translation>Door open sensor check</translation>
        </message>
        <message id="kPanelUnauthorisedEvent">
            <source>Zdarzenie przy otwarciu bez autoryzacji</source>
            <translation>Event on opening without authorisation</translation>
        </message>
        <message id="kPanelUnauthorisedAlarm">
            <source>Alarm przy otwarciu bez autoryzacji</source>
            <translation>Alarm on opening without authorisation</translation>
        </message>
        <message id="kPanelAntiScanner">
            <source>Antyskaner</source>
            <translation>Anti-scanner</translation>
        </message>
        <message id="kPanelPresenceA">
            <source>Kontrola obecności terminala A</source>
            <translation>Presence control of terminal A</translation>
        </message>
        <message id="kPanelPresenceB">
            <source>Kontrola obecności terminala B</source>
            <translation>Presence control of terminal B</translation>
        </message>
        <message id="kPanelAntiPassback">
            <source>Anti-passback</source>
            <translation>Anti-passback</translation>
        </message>
        <message id="kPanelEventOnly">
            <source>Tylko zdarzenie</source>
            <translation>Event only</translation>
        </message>
        <message id="kPanelDailyReset">
            <source>Codzienne kasowanie</source>
            <translation>Daily reset</translation>
        </message>
        <message id="kPanelTimePattern">
            <source>Wzorzec czasu</source>
            <translation>Time pattern</translation>
        </message>
        <message id="kPanelTimePatternTaken">
            <source>Opcja jest już załączona w module o adresie </source>
            <translation>The option is already switched on in the module of address </translation>
        </message>
        <message id="kPanelTimePatternAsk">
            <source>Czy wyłączyć tę opcję w innych modułach?</source>
            <translation>Switch this option off in the other modules?</translation>
        </message>
        <message id="kPanelAcLossDelay">
            <source>Opóźnienie zgłoszenia braku zasilania AC [min]</source>
            <translation>AC power loss report delay [min]</translation>
        </message>
        <message id="kPanelClockCorrection">
            <source>Korekcja zegara [s]</source>
            <translation>Clock correction [s]</translation>
        </message>
        <message id="kPanelOnDutyPassage">
            <source>Przejście dyżurne</source>
            <translation>On-duty passage</translation>
        </message>
        <message id="kPanelNameOnLcd">
            <source>Nazwa użytkownika na LCD</source>
            <translation>User name on the LCD</translation>
        </message>
        <message id="kPanelNameOnSecondLcd">
            <source>Nazwa użytkownika na drugim LCD</source>
            <translation>User name on the second LCD</translation>
        </message>
        <message id="kPanelTimeFormat">
            <source>Format czasu</source>
            <translation>Time format</translation>
        </message>
        <message id="kPanelTimeFormatFirst">
            <source>gg:mm</source>
            <translation>hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat1">
            <source>gg:mm:ss</source>
            <translation>hh:mm:ss</translation>
        </message>
        <message id="kPanelTimeFormat2">
            <source>dd mmm rr, gg:mm</source>
            <translation>dd mmm yy, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat3">
            <source>dd mmm, gg:mm:ss</source>
            <translation>dd mmm, hh:mm:ss</translation>
        </message>
        <message id="kPanelTimeFormat4">
            <source>dd.mm.rr, gg:mm</source>
            <translation>dd.mm.yy, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat5">
            <source>dd.mm.rrrr, gg:mm</source>
            <translation>dd.mm.yyyy, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat6">
            <source>DoW dd mmm, gg:mm</source>
            <translation>DoW dd mmm, hh:mm</translation>
        </message>
        <message id="kPanelBacklightA">
            <source>Podświetlenie A</source>
            <translation>Backlight A</translation>
        </message>
        <message id="kPanelBacklightB">
            <source>Podświetlenie B</source>
            <translation>Backlight B</translation>
        </message>
        <message id="kPanelBacklightFirst">
            <source>Wyłączone</source>
            <translation>Off</translation>
        </message>
        <message id="kPanelBacklight1">
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message id="kPanelBacklight2">
            <source>Stałe</source>
            <translation>Permanent</translation>
        </message>
        <message id="kPanelKeypad">
            <source>Dostęp z klawiatury</source>
            <translation>Keypad access</translation>
        </message>
        <message id="kPanelKeypadFirst">
            <source>Karta lub kod</source>
            <translation>Card or code</translation>
        </message>
        <message id="kPanelKeypad1">
            <source>Tylko karta</source>
            <translation>Card only</translation>
        </message>
        <message id="kPanelKeypad2">
            <source>Tylko kod</source>
            <translation>Code only</translation>
        </message>
        <message id="kPanelKeypad3">
            <source>Karta i kod</source>
            <translation>Card and code</translation>
        </message>
        <message id="kPanelTransmission">
            <source>Format transmisji</source>
            <translation>Transmission format</translation>
        </message>
        <message id="kPanelTerminalA">
            <source>Terminal A</source>
            <translation>Terminal A</translation>
        </message>
        <message id="kPanelTerminalB">
            <source>Terminal B</source>
            <translation>Terminal B</translation>
        </message>
        <message id="kPanelFormatFirst">
            <source>EM Marin</source>
            <translation>EM Marin</translation>
        </message>
        <message id="kPanelFormat1">
            <source>Wiegand 26 bit</source>
            <translation>Wiegand 26 bit</translation>
        </message>
        <message id="kPanelFormat2">
            <source>Dallas</source>
            <translation>Dallas</translation>
        </message>
        <message id="kPanelSummerMode">
            <source>Tryb</source>
            <translation>Mode</translation>
        </message>
        <message id="kPanelSummerModeFirst">
            <source>Bez korekty</source>
            <translation>No correction</translation>
        </message>
        <message id="kPanelSummerMode1">
            <source>Według zasad UE</source>
            <translation>By EU rules</translation>
        </message>
        <message id="kPanelSummerMode2">
            <source>O jedną godzinę według dat</source>
            <translation>By one hour on dates</translation>
        </message>
        <message id="kPanelSummerMode3">
            <source>O dwie godziny według dat</source>
            <translation>By two hours on dates</translation>
        </message>
        <message id="kPanelSummerStart">
            <source>Początek (dd.mm)</source>
            <translation>Start (dd.mm)</translation>
        </message>
        <message id="kPanelSummerEnd">
            <source>Koniec (dd.mm)</source>
            <translation>End (dd.mm)</translation>
        </message>
        <message id="kPanelInputItemFormat">
            <source>%00.2d:%s</source>
            <translation>%00.2d:%s</translation>
        </message>
        <message id="kPanelInputTypeFirst">
            <source>Niewykorzystane</source>
            <translation>Disabled</translation>
        </message>
        <message id="kPanelInputType1">
            <source>Czujnik otwarcia drzwi</source>
            <translation>Door status control</translation>
        </message>
        <message id="kPanelInputType2">
            <source>Przycisk otwarcia</source>
            <translation>Unlock button</translation>
        </message>
        <message id="kPanelInputType3">
            <source>Odblokowanie przejścia</source>
            <translation>Door unblocking</translation>
        </message>
        <message id="kPanelInputType4">
            <source>Zablokowanie przejścia</source>
            <translation>Door blocking</translation>
        </message>
        <message id="kPanelInputType5">
            <source>Czujnik śluzy</source>
            <translation>Sluice configuration</translation>
        </message>
        <message id="kPanelInputType6">
            <source>Pożar - odblokowanie przejścia</source>
            <translation>Fire - unblock door</translation>
        </message>
        <message id="kPanelInputType7">
            <source>Alarm - zablokowanie przejścia</source>
            <translation>Alarm - block door</translation>
        </message>
        <message id="kPanelInputType8">
            <source>Sygnał dzwonka</source>
            <translation>Bell signal</translation>
        </message>
        <message id="kPanelInputType9">
            <source>Informacja 1</source>
            <translation>Information 1</translation>
        </message>
        <message id="kPanelInputType10">
            <source>Informacja 2</source>
            <translation>Information 2</translation>
        </message>
        <message id="kPanelInputType11">
            <source>Informacja 3</source>
            <translation>Information 3</translation>
        </message>
        <message id="kPanelInputType12">
            <source>Informacja 4</source>
            <translation>Information 4</translation>
        </message>
        <message id="kPanelAdditional">
            <source>Opcje dodatkowe</source>
            <translation>Additional options</translation>
        </message>
        <message id="kPanelWeekly">
            <source>Harmonogram tygodniowy</source>
            <translation>Weekly schedule</translation>
        </message>
        <message id="kPanelWeeklyItem">
            <source>%d: %s</source>
            <translation>%d: %s</translation>
        </message>
        <message id="kCompareOptionN">
            <source>Opcja %s</source>
            <translation>Option %s</translation>
        </message>
        <message id="kCompareByteN">
            <source>Bajt %s</source>
            <translation>Byte %s</translation>
        </message>
        <message id="kCompareSeconds">
            <source>s</source>
            <translation>s</translation>
        </message>
        <message id="kCompareMinutes">
            <source>min</source>
            <translation>min</translation>
        </message>
    </context>
    <context>
        <name>users</name>
        <message id="kUsrAdministrator">
            <source>Administrator</source>
            <translation>Administrator</translation>
        </message>
        <message id="kUsrDefaultModuleName">
            <source>Użytk.    %00000.5d</source>
            <translation>User   %00000.5d </translation>
        </message>
        <message id="kUsrLimitReached">
            <source>Nie można dodać użytkownika.Przekroczono limit użytkowników.</source>
            <translation>Cannot add a user.
The user limit has been reached.</translation>
        </message>
        <message id="kUsrNewGroupName">
            <source>Nowa grupa </source>
            <translation>New group </translation>
        </message>
        <message id="kUsrAlreadyExists">
            <source>W systemie już istnieje użytkownik %s%s!</source>
            <translation>The user %s%s already exists in the system!</translation>
        </message>
        <message id="kUsrSaveData">
            <source>Czy zapisać dane?</source>
            <translation>Save data?</translation>
        </message>
        <message id="kUsrWarning">
            <source>Uwaga!</source>
            <translation>Warning!</translation>
        </message>
        <message id="kUsrCsvNoHeader">
            <source>Plik nie zawiera wiersza nagłówka</source>
            <translation>The file has no header row</translation>
        </message>
        <message id="kUsrCsvUnknownColumn">
            <source>Nieznana kolumna &quot;%s&quot;</source>
            <translation>Unknown column &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvDuplicateColumn">
            <source>Kolumna &quot;%s&quot; występuje dwa razy</source>
            <translation>The column &quot;%s&quot; appears twice</translation>
        </message>
        <message id="kUsrCsvTooManyCells">
            <source>Więcej komórek niż kolumn nagłówka</source>
            <translation>More cells than header columns</translation>
        </message>
        <message id="kUsrCsvNotUtf8">
            <source>Tekst nie jest w kodowaniu UTF-8</source>
            <translation>The text is not in UTF-8 encoding</translation>
        </message>
        <message id="kUsrCsvBadId">
            <source>Niepoprawny identyfikator &quot;%s&quot; (1-65534)</source>
            <translation>Invalid identifier &quot;%s&quot; (1-65534)</translation>
        </message>
        <message id="kUsrCsvIdRepeated">
            <source>Użytkownik %d występuje we wcześniejszym wierszu %d</source>
            <translation>User %d appears in the earlier row %d</translation>
        </message>
        <message id="kUsrCsvCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <translation>Code should be 4 - 12 digits length</translation>
        </message>
        <message id="kUsrCsvMixedSeparators">
            <source>Wiersz rozdzielony znakiem &quot;%s&quot;, a nagłówek znakiem &quot;%s&quot;</source>
            <translation>Row separated by &quot;%s&quot;, but the header by &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvCardFormat">
            <source>Niepoprawny numer karty &quot;%s&quot; (10 cyfr szesnastkowych, &quot;*&quot; przed pastylką)</source>
            <translation>Invalid card number &quot;%s&quot; (10 hexadecimal digits, &quot;*&quot; before an iButton)</translation>
        </message>
        <message id="kUsrCsvCardHeld">
            <source>Karta %s należy już do użytkownika %d</source>
            <translation>The card %s already belongs to user %d</translation>
        </message>
        <message id="kUsrCsvCardEarlier">
            <source>Karta %s występuje we wcześniejszym wierszu %d</source>
            <translation>The card %s appears in the earlier row %d</translation>
        </message>
        <message id="kUsrCsvCodeHeld">
            <source>Kod należy już do użytkownika %d</source>
            <translation>The code already belongs to user %d</translation>
        </message>
        <message id="kUsrCsvCodeEarlier">
            <source>Kod występuje we wcześniejszym wierszu %d</source>
            <translation>The code appears in the earlier row %d</translation>
        </message>
        <message id="kUsrCsvNameHeld">
            <source>Nazwa &quot;%s&quot; należy już do użytkownika %d</source>
            <translation>The name &quot;%s&quot; already belongs to user %d</translation>
        </message>
        <message id="kUsrCsvNameEarlier">
            <source>Nazwa &quot;%s&quot; występuje we wcześniejszym wierszu %d</source>
            <translation>The name &quot;%s&quot; appears in the earlier row %d</translation>
        </message>
        <message id="kUsrCsvUnknownModule">
            <source>Nieznany moduł &quot;%s&quot;</source>
            <translation>Unknown module &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownGroup">
            <source>Nieznana grupa &quot;%s&quot;</source>
            <translation>Unknown group &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownSchedule">
            <source>Nieznany schemat tygodniowy &quot;%s&quot;</source>
            <translation>Unknown weekly schedule &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvBadRights">
            <source>Niepoprawne uprawnienia &quot;%s&quot; (litery A, P, K)</source>
            <translation>Invalid rights &quot;%s&quot; (letters A, P, K)</translation>
        </message>
        <message id="kUsrCsvBadLimit">
            <source>Niepoprawny limit wejść &quot;%s&quot; (0-254 lub &quot;-&quot;)</source>
            <translation>Invalid entry limit &quot;%s&quot; (0-254 or &quot;-&quot;)</translation>
        </message>
        <message id="kUsrCsvAdminFixed">
            <source>Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K</source>
            <translation>User 00001 cannot lose presence nor the rights A and K</translation>
        </message>
        <message id="kUsrCsvListFull">
            <source>Przekroczono limit użytkowników</source>
            <translation>The user limit has been reached</translation>
        </message>
        <message id="kUsrCsvEmptyName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <translation>Incorrect user name</translation>
        </message>
        <message id="kUsrCsvUnclosedQuote">
            <source>Niezamknięty cudzysłów</source>
            <translation>Unclosed quotation mark</translation>
        </message>
        <message id="kUsrCsvAdminGroup">
            <source>Użytkownik 00001 nie może należeć do grupy</source>
            <translation>User 00001 cannot belong to a group</translation>
        </message>
        <message id="kUsrCliRemoved">
            <source>Użytkownik %d usunięty</source>
            <translation>User %d removed</translation>
        </message>
        <message id="kUsrCliWithdrawn">
            <source>Użytkownik %d zostanie usunięty z modułów przy zapisie</source>
            <translation>User %d will be removed from the modules at the next write</translation>
        </message>
        <message id="kUsrCliAdminKept">
            <source>Użytkownika 00001 nie można usunąć</source>
            <translation>User 00001 cannot be removed</translation>
        </message>
        <message id="kUsrCliNoUser">
            <source>Brak użytkownika %d</source>
            <translation>No user %d</translation>
        </message>
        <message id="kUsrCliAdded">
            <source>Dodano użytkownika %d</source>
            <translation>User %d added</translation>
        </message>
        <message id="kUsrCliImportRefused">
            <source>Import przerwany: %d błędny wiersz, plik nie został zmieniony|Import przerwany: %d błędne wiersze, plik nie został zmieniony|Import przerwany: %d błędnych wierszy, plik nie został zmieniony</source>
            <translation>Import stopped: %d faulty row, the file was not changed|Import stopped: %d faulty rows, the file was not changed</translation>
        </message>
        <message id="kUsrCliImported">
            <source>Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d</source>
            <translation>Imported: %d added, %d changed, %d unchanged</translation>
        </message>
        <message id="kUsrCliDryRun">
            <source>Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)</source>
            <translation>Preview: %d added, %d changed, %d unchanged (nothing saved)</translation>
        </message>
        <message id="kUfCsv">
            <source>CSV</source>
            <translation>CSV</translation>
        </message>
        <message id="kUfCsvImport">
            <source>Import użytkowników z pliku CSV...</source>
            <translation>Import users from a CSV file...</translation>
        </message>
        <message id="kUfCsvExport">
            <source>Eksport użytkowników do pliku CSV...</source>
            <translation>Export users to a CSV file...</translation>
        </message>
        <message id="kUfCsvFilter">
            <source>Pliki CSV (*.csv)</source>
            <translation>CSV files (*.csv)</translation>
        </message>
        <message id="kUfImportTitle">
            <source>Import użytkowników: podgląd</source>
            <translation>Users import: preview</translation>
        </message>
        <message id="kUfImportApply">
            <source>Importuj</source>
            <translation>Import</translation>
        </message>
        <message id="kUfImportErrors">
            <source>%d wiersz z błędem: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wiersze z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wierszy z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie</source>
            <translation>%d row with an error: nothing will be imported, correct the file and load it again|%d rows with errors: nothing will be imported, correct the file and load it again</translation>
        </message>
        <message id="kUfCsvCannotRead">
            <source>Nie można odczytać pliku %s</source>
            <translation>The file %s cannot be read</translation>
        </message>
        <message id="kUfCsvCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <translation>The file %s cannot be written</translation>
        </message>
        <message id="kUsrCsvLineAdd">
            <source>wiersz %d: dodanie użytkownika %d%s</source>
            <translation>row %d: adding user %d%s</translation>
        </message>
        <message id="kUsrCsvLineUpdate">
            <source>wiersz %d: zmiana użytkownika %d: %s</source>
            <translation>row %d: changing user %d: %s</translation>
        </message>
        <message id="kUsrCsvLineUnchanged">
            <source>wiersz %d: użytkownik %d bez zmian</source>
            <translation>row %d: user %d unchanged</translation>
        </message>
        <message id="kUsrCsvLineError">
            <source>wiersz %d: błąd: %s</source>
            <translation>row %d: error: %s</translation>
        </message>
        <message id="kUsrCliIdTaken">
            <source>Użytkownik %d już istnieje</source>
            <translation>User %d already exists</translation>
        </message>
        <message id="kUsrCsvLedgerHeld">
            <source>Nr księgowy %s należy już do użytkownika %d</source>
            <translation>The ledger number %s already belongs to user %d</translation>
        </message>
        <message id="kUsrCsvLedgerEarlier">
            <source>Nr księgowy %s występuje we wcześniejszym wierszu %d</source>
            <translation>The ledger number %s appears in the earlier row %d</translation>
        </message>
        <message id="kRdTitle">
            <source>Czytanie karty/pastylki</source>
            <translation>Card/iButton reading</translation>
        </message>
        <message id="kRdSourceCard">
            <source>Wprowadź nr karty</source>
            <translation>Enter the card number</translation>
        </message>
        <message id="kRdSourceIButton">
            <source>Wprowadź nr pastylki</source>
            <translation>Enter the iButton number</translation>
        </message>
        <message id="kRdSourceConverter">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <translation>Converter USB &lt;--&gt; RS 485</translation>
        </message>
        <message id="kRdHelpStart">
            <source>Wybierz czytnik i naciśnij klawisz Odczyt</source>
            <translation>Select reader and press READ button</translation>
        </message>
        <message id="kRdPresent">
            <source>Przyłóż kartę/pastylkę do czytnika</source>
            <translation>Enter the card/iButton to the reader</translation>
        </message>
        <message id="kRdNoReader">
            <source>Brak czytnika kart</source>
            <translation>The card reader not connect to converter USB &lt;--&gt; RS 485</translation>
        </message>
        <message id="kRdTimePresent">
            <source>Upłynął czas na przyłożenie karty/pastylki</source>
            <translation>Time for card/iButton entering has passed</translation>
        </message>
        <message id="kRdCardTaken">
            <source>Karta już jest obecna w systemie Użytkownik :%s id:%00000.5d</source>
            <translation>The card is already present in the system
 User :%s id:%00000.5d</translation>
        </message>
        <message id="kRdRemoveCard">
            <source>Cofnij kartę </source>
            <translation>Remove card</translation>
        </message>
        <message id="kRdRemoveIButton">
            <source>Cofnij pastylkę </source>
            <translation>Remove the iButton</translation>
        </message>
        <message id="kRdTimeRemove">
            <source>Upłynął czas na cofnięcie karty/pastylki</source>
            <translation>Time for card/iButton removing has passed</translation>
        </message>
        <message id="kRdAgainIButton">
            <source>Przyłóż pastylkę ponownie %s %s</source>
            <translation>Enter the iButton again %s %s</translation>
        </message>
        <message id="kRdAgainCard">
            <source>Przyłóż kartę ponownie %s %s</source>
            <translation>Place card again %s %s</translation>
        </message>
        <message id="kRdToDallas">
            <source>do czytnika Dallas</source>
            <translation>to the Dallas iButton reader</translation>
        </message>
        <message id="kRdToHead">
            <source>do głowicy</source>
            <translation>to the reader</translation>
        </message>
        <message id="kRdToTerminal">
            <source>do terminala</source>
            <translation>to the terminal</translation>
        </message>
        <message id="kRdToWiegand">
            <source>do czytnika Wiegand</source>
            <translation>to the Wiegand reader</translation>
        </message>
        <message id="kRdCardOk">
            <source>Karta może być dodana</source>
            <translation>Card may be added</translation>
        </message>
        <message id="kRdIButtonOk">
            <source>Pastylka może być dodana</source>
            <translation>iButton can be added</translation>
        </message>
        <message id="kRdOtherCard">
            <source>Przyłożono inną kartę/pastylkę</source>
            <translation>Incorrect card/iButton has been entered</translation>
        </message>
        <message id="kRdUnknownCard">
            <source>Nieznana karta</source>
            <translation>Unknown card</translation>
        </message>
        <message id="kRdUnknownIButton">
            <source>Nieznana pastylka</source>
            <translation>Unknown iButton</translation>
        </message>
        <message id="kRdRead">
            <source>Odczyt</source>
            <translation>Read</translation>
        </message>
        <message id="kRdCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kRdConfirm">
            <source>Zatwierdź</source>
            <translation>Confirm</translation>
        </message>
        <message id="kRdRepeat">
            <source>Powtórz</source>
            <translation>Repeat</translation>
        </message>
        <message id="kRdSilent">
            <source>Moduł %d nie odpowiada</source>
            <translation>Module %d does not answer</translation>
        </message>
        <message id="kRdJobRunning">
            <source>Odczyt niemożliwy: trwa przesyłanie danych do modułów</source>
            <translation>Reading impossible: data are being sent to the modules</translation>
        </message>
        <message id="kRdEmptyId">
            <source>Identyfikator złożony z samych 00 lub FF nie jest kartą</source>
            <translation>An identifier of only 00 or FF is no card</translation>
        </message>
        <message id="kRdLinkBusy">
            <source>Port jest używany przez inne okno</source>
            <translation>The port is used by another window</translation>
        </message>
        <message id="kRdPortClosed">
            <source>Port nie jest otwarty</source>
            <translation>The port is not open</translation>
        </message>
        <message id="kRdConverterSilent">
            <source>Konwerter USB &lt;--&gt; RS485 nie odpowiada</source>
            <translation>The USB &lt;--&gt; RS485 converter does not answer</translation>
        </message>
        <message id="kRdSource">
            <source>Czytnik</source>
            <translation>Reader</translation>
        </message>
        <message id="kRdIdentifier">
            <source>Identyfikator</source>
            <translation>Identifier</translation>
        </message>
        <message id="kPhAddHint">
            <source>Dodanie fotografii użytkownika</source>
            <translation>Adding user's picture</translation>
        </message>
        <message id="kPhDeleteHint">
            <source>Usunięcie fotografii użytkownika</source>
            <translation>Deleting user's picture</translation>
        </message>
        <message id="kPhFileError">
            <source>Błąd otwarcia pliku graficznego!Plik uszkodzony lub nieobługiwany format.</source>
            <translation>Error opening the image file!
The file is damaged or its format is not supported.</translation>
        </message>
        <message id="kPhCameraTitle">
            <source>Fotografia użytkownika</source>
            <translation>User picture</translation>
        </message>
        <message id="kPhNoCamera">
            <source>Nie można uruchomić kamery!Sprawdź połączenia kablowe i zainstalowane sterowniki urządzenia.</source>
            <translation>Cannot start the camera!
Check the cables and the installed device drivers.</translation>
        </message>
        <message id="kPhVideoSettings">
            <source>Ustawienia wideo</source>
            <translation>Video settings</translation>
        </message>
        <message id="kPhCameraSettings">
            <source>Ustawienia kamery</source>
            <translation>Camera settings</translation>
        </message>
        <message id="kPhScaling">
            <source>Skalowanie</source>
            <translation>Scaling</translation>
        </message>
        <message id="kPhTakePhoto">
            <source>Zrób fotografię</source>
            <translation>Make a photo</translation>
        </message>
        <message id="kPhCropping">
            <source>Kadrowanie</source>
            <translation>Cropping</translation>
        </message>
        <message id="kPhOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="kPhCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kPhApply">
            <source>Zastosuj</source>
            <translation>Apply</translation>
        </message>
        <message id="kPhPathTooLong">
            <source>Ścieżka pliku fotografii jest dłuższa niż 255 bajtów</source>
            <translation>The photo file path is longer than 255 bytes</translation>
        </message>
        <message id="kPhPathCodePage">
            <source>Ścieżka pliku fotografii zawiera znaki spoza strony kodowej</source>
            <translation>The photo file path holds characters outside the code page</translation>
        </message>
        <message id="kPhFilterJpeg">
            <source>JPEG Image File (*.jpg)</source>
            <translation>JPEG Image File (*.jpg)</translation>
        </message>
        <message id="kPhFilterBmp">
            <source>Bitmaps (*.bmp)</source>
            <translation>Bitmaps (*.bmp)</translation>
        </message>
        <message id="kPhOpenFilter">
            <source>Obrazy (*.jpg *.jpeg *.bmp *.png)</source>
            <translation>Images (*.jpg *.jpeg *.bmp *.png)</translation>
        </message>
        <message id="kPhCameraHint">
            <source>Fotografia z kamery</source>
            <translation>Photo from the camera</translation>
        </message>
        <message id="kUsrSyncTitle">
            <source>Synchronizacja użytkowników</source>
            <translation>Users synchronization</translation>
        </message>
        <message id="kUsrSyncStart">
            <source>Odczyt użytkowników zmienionych w modułach</source>
            <translation>Reading the users changed in the modules</translation>
        </message>
        <message id="kUsrSyncSummary">
            <source>%s: odczytano %d, dodano %d, zmieniono %d, bez zmian %d</source>
            <translation>%s: %d read, %d added, %d changed, %d unchanged</translation>
        </message>
        <message id="kUsrSyncSkipped">
            <source>%s: pominięto %d użytkowników: przekroczono limit użytkowników</source>
            <translation>%s: %d users skipped: the user limit has been reached</translation>
        </message>
        <message id="kUsrSyncReadError">
            <source>%s: błąd odczytu użytkowników</source>
            <translation>%s: error reading the users</translation>
        </message>
        <message id="kUsrSyncRenumberError">
            <source>%s: nie wysłano nowego numeru użytkownika %d</source>
            <translation>%s: the new number of user %d was not sent</translation>
        </message>
        <message id="kUsrSyncEraseError">
            <source>%s: nie skasowano mapy zmienionych użytkowników</source>
            <translation>%s: the map of changed users was not erased</translation>
        </message>
        <message id="kUsrSyncCancelled">
            <source>%s: synchronizacja przerwana, nic nie dołączono</source>
            <translation>%s: synchronisation interrupted, nothing added</translation>
        </message>
        <message id="kUsrSyncEnd">
            <source>Koniec synchronizacji użytkowników</source>
            <translation>End of user synchronisation</translation>
        </message>
        <message id="kUsrSyncWriteQueued">
            <source>Zmienieni użytkownicy zostaną zapisani do pozostałych modułów</source>
            <translation>The changed users will be written to the other modules</translation>
        </message>
        <message id="kUsrSyncRenumbered">
            <source>%s: użytkownik %s otrzymał numer %d</source>
            <translation>%s: user %s got the number %d</translation>
        </message>
        <message id="kUsrCreateStopped">
            <source>Utworzono %d z %d użytkowników: przekroczono limit użytkowników.</source>
            <translation>%d of %d users created: the user limit has been reached.</translation>
        </message>
        <message id="kUsrCreateDefaults">
            <source>Opcje domyślne</source>
            <translation>Set default</translation>
        </message>
        <message id="kUsrStateSynced">
            <source>zsynchronizowany</source>
            <translation>synchronised</translation>
        </message>
        <message id="kUsrStateToAdd">
            <source>do dodania</source>
            <translation>to be added</translation>
        </message>
        <message id="kUsrStateEdit">
            <source>edycja</source>
            <translation>edit</translation>
        </message>
        <message id="kUsrStateToRemove">
            <source>do usunięcia</source>
            <translation>to be removed</translation>
        </message>
        <message id="kUsrStateWithdrawn">
            <source>wycofany</source>
            <translation>withdrawn</translation>
        </message>
        <message id="kUsrStateOther">
            <source>stan %d</source>
            <translation>state %d</translation>
        </message>
        <message id="kUsrCliSyncSaved">
            <source>Zapisano plik konfiguracji</source>
            <translation>Configuration file saved</translation>
        </message>
        <message id="kUsrCliSyncNoModule">
            <source>Brak modułu %d w konfiguracji</source>
            <translation>No module %d in the configuration</translation>
        </message>
        <message id="kUsrCliSyncWriting">
            <source>Zapis użytkowników do pozostałych modułów</source>
            <translation>Writing the users to the other modules</translation>
        </message>
        <message id="kUfCaption">
            <source>Użytkownicy</source>
            <translation>Users</translation>
        </message>
        <message id="kUfAll">
            <source>Wszyscy</source>
            <translation>All</translation>
        </message>
        <message id="kUfNoGroup">
            <source>Nieprzypisani do grup</source>
            <translation>Not assigned to groups</translation>
        </message>
        <message id="kUfGroups">
            <source>Grupy</source>
            <translation>Groups</translation>
        </message>
        <message id="kUfFilter">
            <source>Filtr</source>
            <translation>Filter</translation>
        </message>
        <message id="kUfTitleAll">
            <source>Wszyscy użytkownicy systemu</source>
            <translation>All system users</translation>
        </message>
        <message id="kUfTitleNoGroup">
            <source>Użytkownicy z indywidualnymi parametrami</source>
            <translation>Users with individual parameters</translation>
        </message>
        <message id="kUfTitleGroups">
            <source>Grupy użytkowników</source>
            <translation>User groups</translation>
        </message>
        <message id="kUfTitleGroup">
            <source>Parametry grupy</source>
            <translation>Group parameters</translation>
        </message>
        <message id="kUfTitleUser">
            <source>Dane użytkownika</source>
            <translation>User data</translation>
        </message>
        <message id="kUfTitleFilter">
            <source>Filtr użytkowników systemu</source>
            <translation>System user filter</translation>
        </message>
        <message id="kUfUsersNumber">
            <source>Liczba użytkowników</source>
            <translation>Users number</translation>
        </message>
        <message id="kUfTabModules">
            <source>Moduły</source>
            <translation>Modules</translation>
        </message>
        <message id="kUfSurname">
            <source>Nazwisko</source>
            <translation>Surname</translation>
        </message>
        <message id="kUfFirstName">
            <source>Imię</source>
            <translation>First name</translation>
        </message>
        <message id="kUfName">
            <source>Nazwa</source>
            <translation>Name</translation>
        </message>
        <message id="kUfHintSurname">
            <source>Nazwisko użytkownika</source>
            <translation>The user's surname</translation>
        </message>
        <message id="kUfHintFirstName">
            <source>Imię użytkownika</source>
            <translation>The user's first name</translation>
        </message>
        <message id="kUfHintName">
            <source>Nazwa użytkownika (umieszczana w module)</source>
            <translation>User name (set in the module)</translation>
        </message>
        <message id="kUfId">
            <source>ID użytkownika</source>
            <translation>User ID</translation>
        </message>
        <message id="kUfLedger">
            <source>Nr księgowy</source>
            <translation>Ledger no.</translation>
        </message>
        <message id="kUfDescription">
            <source>Opis</source>
            <translation>Description</translation>
        </message>
        <message id="kUfHasCard">
            <source>Użytkownik posiada kartę</source>
            <translation>The user has a card</translation>
        </message>
        <message id="kUfHasIButton">
            <source>Użytkownik posiada pastylkę</source>
            <translation>The user has an iButton</translation>
        </message>
        <message id="kUfNoCard">
            <source>Użytkownik nie ma karty/pastylki</source>
            <translation>The user has no card/iButton</translation>
        </message>
        <message id="kUfCode">
            <source>Kod użytkownika</source>
            <translation>User code</translation>
        </message>
        <message id="kUfShowCode">
            <source>Pokaż</source>
            <translation>Show</translation>
        </message>
        <message id="kUfGroup">
            <source>Grupa</source>
            <translation>Group</translation>
        </message>
        <message id="kUfIndividual">
            <source>Parametry indywidualne</source>
            <translation>Individual parameters</translation>
        </message>
        <message id="kUfGroupButton">
            <source>Grupuj</source>
            <translation>Group</translation>
        </message>
        <message id="kUfMustChange">
            <source>Konieczność zmiany kodu</source>
            <translation>Necessity to change the access code</translation>
        </message>
        <message id="kUfApply">
            <source>Zastosuj</source>
            <translation>Apply</translation>
        </message>
        <message id="kUfCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <translation>Recognition of user access code</translation>
        </message>
        <message id="kUfMustChangeLabel">
            <source>Użytkownik musi zmienić kod</source>
            <translation>User must change his code</translation>
        </message>
        <message id="kUfColAddress">
            <source>Adres</source>
            <translation>Address</translation>
        </message>
        <message id="kUfColPresent">
            <source>Obecny</source>
            <translation>Present</translation>
        </message>
        <message id="kUfColSchedule">
            <source>Schemat</source>
            <translation>Schedule</translation>
        </message>
        <message id="kUfColLimit">
            <source>Limit wejść</source>
            <translation>Entries limit</translation>
        </message>
        <message id="kUfColStatus">
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message id="kUfHintAddress">
            <source>Adres modułu</source>
            <translation>Module address</translation>
        </message>
        <message id="kUfHintPresent">
            <source>Użytkownik posiada/nie posiada uprawnienia dostępu</source>
            <translation>User is/is not authorized to access</translation>
        </message>
        <message id="kUfHintModuleName">
            <source>Nazwa modułu</source>
            <translation>Module name</translation>
        </message>
        <message id="kUfHintSchedule">
            <source>Schemat tygodniowy przypisany do użytkownika</source>
            <translation>Weekly schedule assigned to the user</translation>
        </message>
        <message id="kUfHintA">
            <source>Użytkownik posiada/nie posiada uprawnienia administratora</source>
            <translation>The user has/has not the administrator right</translation>
        </message>
        <message id="kUfHintP">
            <source>Użytkownik posiada/nie posiada uprawnienia przełączania</source>
            <translation>The user has/has not the switching right</translation>
        </message>
        <message id="kUfHintK">
            <source>Użytkownik posiada/nie posiada uprawnienia zmiany kodu</source>
            <translation>The user has/has not the code change right</translation>
        </message>
        <message id="kUfHintLimit">
            <source>Maksymalna ilość wejść</source>
            <translation>Maximum amount of entries</translation>
        </message>
        <message id="kUfAccess">
            <source>Dostęp</source>
            <translation>Access</translation>
        </message>
        <message id="kUfNoAccess">
            <source>Brak dostępu</source>
            <translation>Access denied</translation>
        </message>
        <message id="kUfLimitOff">
            <source>Wyłączony</source>
            <translation>Off</translation>
        </message>
        <message id="kUfLimitEnd">
            <source>Wyłączenie</source>
            <translation>End</translation>
        </message>
        <message id="kUfStateToAdd">
            <source>do dodania</source>
            <translation>to be added</translation>
        </message>
        <message id="kUfStateEdit">
            <source>edycja</source>
            <translation>edit</translation>
        </message>
        <message id="kUfStateToRemove">
            <source>do usunięcia</source>
            <translation>to be removed</translation>
        </message>
        <message id="kUfAddGroup">
            <source>Dodaj grupę</source>
            <translation>Add group</translation>
        </message>
        <message id="kUfGroupUsers">
            <source>Grupuj użytkowników</source>
            <translation>Group the users</translation>
        </message>
        <message id="kUfRemoveGroup">
            <source>Usuń grupę</source>
            <translation>Remove group</translation>
        </message>
        <message id="kUfAskRemoveGroup">
            <source>Czy na pewno chcesz usunąć grupę?</source>
            <translation>Delete the group?</translation>
        </message>
        <message id="kUfAddUser">
            <source>Dodaj użytkownika</source>
            <translation>Add user</translation>
        </message>
        <message id="kUfRemoveUser">
            <source>Usuń użytkownika</source>
            <translation>Remove user</translation>
        </message>
        <message id="kUfSearch">
            <source>Szukaj</source>
            <translation>Search</translation>
        </message>
        <message id="kUfRead">
            <source>Odczyt</source>
            <translation>Read</translation>
        </message>
        <message id="kUfHintRead">
            <source>Odczyt użytkowników</source>
            <translation>Users readout</translation>
        </message>
        <message id="kUfAskRead">
            <source>Czy odczytać dane użytkowników z modułów?</source>
            <translation>Read users data from modules?</translation>
        </message>
        <message id="kUfWrite">
            <source>Zapis</source>
            <translation>Save</translation>
        </message>
        <message id="kUfHintWrite">
            <source>Zapis użytkowników</source>
            <translation>Users saving</translation>
        </message>
        <message id="kUfAskWrite">
            <source>Czy zapisać dane użytkowników do modułów?</source>
            <translation>Save users data to modules?</translation>
        </message>
        <message id="kUfReport">
            <source>Raport</source>
            <translation>Report</translation>
        </message>
        <message id="kUfHintReport">
            <source>Raport o użytkownikach</source>
            <translation>Users report</translation>
        </message>
        <message id="kUfEnableAll">
            <source>Włącz we wszystkich modułach</source>
            <translation>Enable in all modules</translation>
        </message>
        <message id="kUfDisableAll">
            <source>Wyłącz we wszystkich modułach</source>
            <translation>Disable in all modules</translation>
        </message>
        <message id="kUfBadName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <translation>Incorrect user name</translation>
        </message>
        <message id="kUfBadCode">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <translation>Code should be 4 - 12 digits length</translation>
        </message>
        <message id="kUfCodeTaken">
            <source>Podany kod jest już w systemie!</source>
            <translation>Entered password already exist</translation>
        </message>
        <message id="kUfLedgerTaken">
            <source>Wprowadzony nr księgowy już istnieje</source>
            <translation>The ledger number entered already exists</translation>
        </message>
        <message id="kUfAskRemoveCard">
            <source>Czy usunąć kartę użytkownikowi %s</source>
            <translation>Remove card for user %s</translation>
        </message>
        <message id="kUfAskRemoveIButton">
            <source>Czy usunąć pastylkę użytkownikowi %s</source>
            <translation>Remove iButton for user %s</translation>
        </message>
        <message id="kUfAdminFixed">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <translation>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </translation>
        </message>
        <message id="kUfCardInIButtonModule">
            <source>Uwaga! Użytkownik posiada kartę a w module jest wybrana pastylka Dallas.</source>
            <translation>Warning! Module supports Dallas iButtons and user has got a card.</translation>
        </message>
        <message id="kUfIButtonInCardModule">
            <source>Uwaga! Użytkownik posiada pastylkę Dallas a w module jest wybrana karta.</source>
            <translation>Warning! Module supports proximity cards and user has got an Dallas iButton.</translation>
        </message>
        <message id="kUfAskDeleteUser">
            <source>Czy na pewno chcesz usunąć użytkownika %s?</source>
            <translation>Are you sure you want to delete user %s?</translation>
        </message>
        <message id="kUfAskDeleteUsers">
            <source>Czy na pewno chcesz usunąć zaznaczonych użytkowników?</source>
            <translation>Remove selected users?</translation>
        </message>
        <message id="kUfWait">
            <source>Czekaj</source>
            <translation>Wait</translation>
        </message>
        <message id="kUfFilterTitle">
            <source>Filtrowanie, szukanie użytkowników</source>
            <translation>Filter, user search</translation>
        </message>
        <message id="kUfHintFilterName">
            <source>Filtrowanie wg nazwy użytkownika</source>
            <translation>Filter by user name</translation>
        </message>
        <message id="kUfHintFilterId">
            <source>Filtrowanie wg nr ID</source>
            <translation>Filter by ID number</translation>
        </message>
        <message id="kUfAllModules">
            <source>We wszystkich modułach</source>
            <translation>In all modules</translation>
        </message>
        <message id="kUfHintCardSearch">
            <source>Szukanie użytkownika na podstawie karty</source>
            <translation>Searching for user by card</translation>
        </message>
        <message id="kUfHintCloseFilter">
            <source>Wyłączenie filtru</source>
            <translation>Switch the filter off</translation>
        </message>
        <message id="kUfRemarks">
            <source>Uwagi</source>
            <translation>Remarks</translation>
        </message>
        <message id="kUfBadGroupName">
            <source>Wprowadź poprawną nazwę grupy</source>
            <translation>Type correct group name!</translation>
        </message>
        <message id="kUfReportParams">
            <source>Parametry raportu</source>
            <translation>Report parameters</translation>
        </message>
        <message id="kUfSortIdAsc">
            <source>Sortuj wg ID rosnąco</source>
            <translation>Sort by ID ascending</translation>
        </message>
        <message id="kUfSortIdDesc">
            <source>Sortuj wg ID malejąco</source>
            <translation>Sort by ID descending</translation>
        </message>
        <message id="kUfSortNameAsc">
            <source>Sortuj wg nazwy rosnąco</source>
            <translation>Sort by name ascending</translation>
        </message>
        <message id="kUfSortNameDesc">
            <source>Sortuj wg nazwy malejąco</source>
            <translation>Sort by name descending</translation>
        </message>
        <message id="kUfAddCard">
            <source>Dodaj</source>
            <translation>Add</translation>
        </message>
        <message id="kUfRemoveCard">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kUfPhoto">
            <source>Zdjęcie</source>
            <translation>Photo</translation>
        </message>
        <message id="kUfReadCard">
            <source>Odczyt karty</source>
            <translation>Read card</translation>
        </message>
        <message id="kUfSystem">
            <source>System</source>
            <translation>System</translation>
        </message>
        <message id="kUfNameComma">
            <source>Nazwisko, Imię</source>
            <translation>Surname, First name</translation>
        </message>
        <message id="kUfCardOrIButton">
            <source>Karta/pastylka</source>
            <translation>Card/iButton</translation>
        </message>
        <message id="kUfModuleList">
            <source>Lista modułów</source>
            <translation>Modules list</translation>
        </message>
        <message id="kUfProgramPassword">
            <source>Hasło programu</source>
            <translation>Program password</translation>
        </message>
        <message id="kUfBadProgramPassword">
            <source>Niepoprawne hasło programu</source>
            <translation>Incorrect program password</translation>
        </message>
        <message id="kUfReportCreating">
            <source>Tworzenie raportu</source>
            <translation>Report creating</translation>
        </message>
        <message id="kUfNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <translation>PDF files reader not found in the system</translation>
        </message>
        <message id="kUfReportFailed">
            <source>Nie można utworzyć raportu</source>
            <translation>Cannot create the report</translation>
        </message>
        <message id="kUcTitle">
            <source>Dodawanie użytkowników</source>
            <translation>Adding users</translation>
        </message>
        <message id="kUcCount">
            <source>Liczba nowych użytkowników</source>
            <translation>Number of new users</translation>
        </message>
        <message id="kUcTemplate">
            <source>Ustawienia jak </source>
            <translation>Settings as</translation>
        </message>
        <message id="kUcCode">
            <source>Kod</source>
            <translation>Code</translation>
        </message>
        <message id="kUcNoCode">
            <source>Brak kodu</source>
            <translation>Lack of code</translation>
        </message>
        <message id="kUcUserIdCode">
            <source>Nr ID użytkownika</source>
            <translation>User ID number</translation>
        </message>
        <message id="kUcRandomCode">
            <source>Wygeneruj losowo</source>
            <translation>Random generate</translation>
        </message>
        <message id="kUcDigits">
            <source>Liczba cyfr kodu</source>
            <translation>Number of code digits</translation>
        </message>
        <message id="kUcCreate">
            <source>Utwórz</source>
            <translation>Create</translation>
        </message>
    </context>
    <context>
        <name>events</name>
        <message id="kEvGranted">
            <source>%s uprawnione %s</source>
            <translation>Access granted - %s %s</translation>
        </message>
        <message id="kEvEntryWord">
            <source>Wejście</source>
            <translation>Entry</translation>
        </message>
        <message id="kEvExitWord">
            <source>Wyjście</source>
            <translation>Exit</translation>
        </message>
        <message id="kEvThroughOpenDoor">
            <source>przy otwartych drzwiach</source>
            <translation>through opened door</translation>
        </message>
        <message id="kEvResigned">
            <source>Rezygnacja z %s %s</source>
            <translation>Access granted - %s %s. Door not opened.</translation>
        </message>
        <message id="kEvOfEntry">
            <source>wejścia</source>
            <translation>entry</translation>
        </message>
        <message id="kEvOfExit">
            <source>wyjścia</source>
            <translation>exit</translation>
        </message>
        <message id="kEvButtonOpen">
            <source>Otwarcie drzwi przy pomocy przycisku nr %s</source>
            <translation>Door unlocking using button no %s</translation>
        </message>
        <message id="kEvForcedEntry">
            <source> Wejście siłowe</source>
            <translation>Forced entry</translation>
        </message>
        <message id="kEvOutOfSchedule">
            <source>Próba otwarcia niezgodna z harmonogramem dostępu</source>
            <translation>Attempt to unlock out of schedule</translation>
        </message>
        <message id="kEvClosedAfterForced">
            <source>Zamknięcie drzwi po siłowym wejściu</source>
            <translation>Closing door after forced entry</translation>
        </message>
        <message id="kEvClosedLongOpen">
            <source>Zamknięcie długo otwartych drzwi</source>
            <translation>Close too long open door</translation>
        </message>
        <message id="kEvLongOpen">
            <source>Długo otwarte drzwi</source>
            <translation>Long open door</translation>
        </message>
        <message id="kEvPassOpenDoor">
            <source>Przejście przy otwartych drzwiach</source>
            <translation>Passage through opened door</translation>
        </message>
        <message id="kEvPassFireAlarm">
            <source>Przejście przy otwartych drzwiach (alarm pożarowy)</source>
            <translation>Passage through opened door (fire alarm)</translation>
        </message>
        <message id="kEvDenied">
            <source>Odmowa dostępu - %s. %s %s</source>
            <translation>Access denied - %s %s %s</translation>
        </message>
        <message id="kEvEntry">
            <source>wejście</source>
            <translation>entry</translation>
        </message>
        <message id="kEvExit">
            <source>wyjście</source>
            <translation>exit</translation>
        </message>
        <message id="kEvDotDoorBlocked">
            <source>. Przejście zablokowane</source>
            <translation>. Door blocked</translation>
        </message>
        <message id="kEvDeniedShort">
            <source>Odmowa dostępu - %s.</source>
            <translation>Access denied - %s.</translation>
        </message>
        <message id="kEvDeviceTamper">
            <source>Sabotaż urządzenia</source>
            <translation>Device tamper</translation>
        </message>
        <message id="kEvTerminalWord">
            <source>terminal</source>
            <translation>terminal</translation>
        </message>
        <message id="kEvTamperEnd">
            <source>Koniec sabotażu</source>
            <translation>Tamper restore</translation>
        </message>
        <message id="kEvNoReader">
            <source>Brak głowicy</source>
            <translation>Lack of reader</translation>
        </message>
        <message id="kEvInfoInput">
            <source>wejście informacyjne</source>
            <translation>Information input</translation>
        </message>
        <message id="kEvBufferInfo">
            <source>Informacja o stanie bufora zdarzeń</source>
            <translation>Event buffer information</translation>
        </message>
        <message id="kEvBuffer50">
            <source>bufor pełen w 50%</source>
            <translation>buffer filled in 50%</translation>
        </message>
        <message id="kEvBuffer90">
            <source>bufor pełen w 90%</source>
            <translation>buffer filled in 90%</translation>
        </message>
        <message id="kEvUnblocking">
            <source>%s odblokowania przejścia</source>
            <translation>%s of door unblocking</translation>
        </message>
        <message id="kEvStart">
            <source>Włączenie</source>
            <translation>Start</translation>
        </message>
        <message id="kEvEnd">
            <source>Wyłączenie</source>
            <translation>End</translation>
        </message>
        <message id="kEvModuleRestart">
            <source>Restart modułu</source>
            <translation>Module restart</translation>
        </message>
        <message id="kEvProgram">
            <source>program</source>
            <translation>program</translation>
        </message>
        <message id="kEvBlocking">
            <source>%s zablokowania przejścia</source>
            <translation>%s of door blocking</translation>
        </message>
        <message id="kEvUserChange">
            <source>%s użytkownika</source>
            <translation>%s user</translation>
        </message>
        <message id="kEvAdding">
            <source>Dodanie</source>
            <translation>Adding</translation>
        </message>
        <message id="kEvRemoving">
            <source>Usunięcie</source>
            <translation>Removing</translation>
        </message>
        <message id="kEvModifying">
            <source>Modyfikacja parametrów</source>
            <translation>Modification of parameters of</translation>
        </message>
        <message id="kEvConfigChange">
            <source>Zmiana konfiguracji modułu</source>
            <translation>Module configuration change</translation>
        </message>
        <message id="kEvServiceMode">
            <source>%s trybu serwisowego</source>
            <translation>%s of service mode</translation>
        </message>
        <message id="kEvNewTime">
            <source>Ustawienie nowego czasu </source>
            <translation>Setting new time </translation>
        </message>
        <message id="kEvClockFailure">
            <source>Awaria zegara</source>
            <translation>Failure of clock</translation>
        </message>
        <message id="kEvNewTimeCommand">
            <source>Polecenie ustawienia nowego czasu</source>
            <translation>New time command</translation>
        </message>
        <message id="kEvKeypadRestart">
            <source>Restart manipulatora/klawiatury</source>
            <translation>Keypad restart</translation>
        </message>
        <message id="kEvNoKeypad">
            <source>Brak manipulatora/klawiatury</source>
            <translation>Lack of keypad</translation>
        </message>
        <message id="kEvKeypadDetected">
            <source>Wykryto manipulator/klawiaturę</source>
            <translation>Keypad detected</translation>
        </message>
        <message id="kEvGrantedNoDoor">
            <source>%s uprawnione bez kontroli stanu drzwi</source>
            <translation>Access granted - %s. Door status is not monitored</translation>
        </message>
        <message id="kEvDeniedNoDoor">
            <source>Odmowa dostępu - %s. Bez kontroli stanu drzwi</source>
            <translation>Access denied - %s. Door status is not monitored</translation>
        </message>
        <message id="kEvAntiPassbackReset">
            <source>Skasowanie flagi Anti Passback</source>
            <translation>Anti Passback reset</translation>
        </message>
        <message id="kEvKeypadTamper">
            <source>Sabotaż manipulatora/klawiatury</source>
            <translation>Keypad tamper</translation>
        </message>
        <message id="kEvKeypadTamperEnd">
            <source>Koniec sabotażu manipulatora/klawiatury</source>
            <translation>End of keypad tamper</translation>
        </message>
        <message id="kEvFireUnblock">
            <source>Pożar - odblokowanie przejścia</source>
            <translation>Fire - unblock door</translation>
        </message>
        <message id="kEvAlarmBlock">
            <source>Alarm - zablokowanie przejścia</source>
            <translation>Alarm - block door</translation>
        </message>
        <message id="kEvBell">
            <source>Sygnał dzwonka</source>
            <translation>Bell signal</translation>
        </message>
        <message id="kEvAcFailure">
            <source>Awaria zasilania AC</source>
            <translation>AC supply failure</translation>
        </message>
        <message id="kEvAcRestored">
            <source>Przywrócono zasilanie AC</source>
            <translation>AC supply restore</translation>
        </message>
        <message id="kEvLowBattery">
            <source>Rozładowany akumulator</source>
            <translation>Low battery</translation>
        </message>
        <message id="kEvBatteryOk">
            <source>Akumulator naładowany</source>
            <translation>Battery OK</translation>
        </message>
        <message id="kEvSummerEnded">
            <source>Zmiana czasu z letniego na zimowy</source>
            <translation>Summer time ended</translation>
        </message>
        <message id="kEvSummerStarted">
            <source>Zmiana czasu z zimowego na letni</source>
            <translation>Summer time started</translation>
        </message>
        <message id="kEvTerminalUnblocked">
            <source>Odblokowanie terminala</source>
            <translation>Terminal unblocked</translation>
        </message>
        <message id="kEvAntiScannerEnd">
            <source>Koniec funkcji Antyskaner</source>
            <translation>End of Anti-Scanner function</translation>
        </message>
        <message id="kEvEntriesLimit">
            <source>Odmowa dostępu z powodu przekroczenia limitu wejść</source>
            <translation>Access denied. Entries limit exceeded.</translation>
        </message>
        <message id="kEvDiscontinuity">
            <source>!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!</source>
            <translation>!!! EVENTS DISCONTINUITY !!!</translation>
        </message>
        <message id="kEvPassage">
            <source>Przejście</source>
            <translation>Door</translation>
        </message>
        <message id="kEvAntiScanner">
            <source>Anty-Skaner</source>
            <translation>Anti-Scanner</translation>
        </message>
        <message id="kEvFiveAttempts">
            <source>Było 5 prób użycia nieznanego identyfikatora</source>
            <translation>5 invalid attempts</translation>
        </message>
        <message id="kEvIButton">
            <source>pastylka %s</source>
            <translation>iButton %s</translation>
        </message>
        <message id="kEvReaderDetected">
            <source>Wykryto głowicę</source>
            <translation>Reader detected</translation>
        </message>
        <message id="kEvTerminalN">
            <source>terminal %s</source>
            <translation>terminal %s</translation>
        </message>
        <message id="kEvModuleWord">
            <source>moduł</source>
            <translation>module</translation>
        </message>
        <message id="kEvRestartCommand">
            <source>Polecenie restartu modułu</source>
            <translation>Module restart command</translation>
        </message>
        <message id="kEvCodeChange">
            <source>Zmiana kodu użytkownika</source>
            <translation>User code change</translation>
        </message>
        <message id="kEvCodeChangeAdmin">
            <source>Zmiana kodu użytkownika przy asyście administratora</source>
            <translation>Change user code with administrator assistance</translation>
        </message>
        <message id="kEvCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <translation>Recognition of user access code</translation>
        </message>
        <message id="kEvCodeRecognised">
            <source>Trafiono kod użytkownika</source>
            <translation>User access code recognized</translation>
        </message>
        <message id="kEvIdChange">
            <source>Zmiana ID użytkownika</source>
            <translation>User ID change</translation>
        </message>
        <message id="kEvTerminalCap">
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message id="kEvInput1">
            <source>wejście nr 1</source>
            <translation>input 1</translation>
        </message>
        <message id="kEvInput2">
            <source>wejście nr 2</source>
            <translation>input 2</translation>
        </message>
        <message id="kEvInput3">
            <source>wejście nr 3</source>
            <translation>input 3</translation>
        </message>
        <message id="kEvInput4">
            <source>wejście nr 4</source>
            <translation>input No. 4</translation>
        </message>
        <message id="kEvInput5">
            <source>wejście nr 5</source>
            <translation>input No. 5</translation>
        </message>
        <message id="kEvDoorUnblocking">
            <source>Odblokowanie przejścia</source>
            <translation>Door unblocking</translation>
        </message>
        <message id="kEvDallasReader">
            <source>c. Dallas %s</source>
            <translation>Dallas reader %s</translation>
        </message>
        <message id="kEvTerminalCard">
            <source>terminal %s karta</source>
            <translation>terminal %s card</translation>
        </message>
        <message id="kEvTerminalCode">
            <source>terminal %s kod</source>
            <translation>terminal %s code</translation>
        </message>
        <message id="kEvTerminalCardCode">
            <source>terminal %s karta + kod</source>
            <translation>terminal %s card + code</translation>
        </message>
        <message id="kEvAtOpenDoor">
            <source>przy otwartych drzwiach </source>
            <translation>at open door </translation>
        </message>
        <message id="kEvAntiPassback">
            <source>Anti passback</source>
            <translation>Anti passback</translation>
        </message>
        <message id="kEvOnDuty">
            <source>służbowe</source>
            <translation>on duty</translation>
        </message>
        <message id="kEvInputN">
            <source>Wejście %d</source>
            <translation>Input %d</translation>
        </message>
        <message id="kEvDoorBlocked">
            <source>Przejście zablokowane</source>
            <translation> Door blocked</translation>
        </message>
        <message id="kEvSluice">
            <source>śluza</source>
            <translation>sluice</translation>
        </message>
        <message id="kEvTimeParameter">
            <source>parametr czasowy</source>
            <translation>Time parameter</translation>
        </message>
        <message id="kEvUnknownUser">
            <source>Użytkownik o  id %00000.5d</source>
            <translation>User with  id %00000.5d</translation>
        </message>
        <message id="kEvConfigOpened">
            <source>Otwarcie pliku konfiguracyjnego</source>
            <translation>Configuration file opened</translation>
        </message>
        <message id="kEvConfigClosed">
            <source>Zamknięcie pliku konfiguracyjnego</source>
            <translation>Configuration file closed</translation>
        </message>
        <message id="kEvDataReadout">
            <source>Odczyt danych</source>
            <translation>Data readout</translation>
        </message>
        <message id="kEvDataSaving">
            <source>Zapis danych</source>
            <translation>Data saving</translation>
        </message>
        <message id="kEvSystemIdChanged">
            <source>Zmieniono identyfikator systemu</source>
            <translation>System identifier changed</translation>
        </message>
        <message id="kEvAlarmHandled">
            <source>Obsłużenie alarmu</source>
            <translation>Alarm checking</translation>
        </message>
        <message id="kEvStoreFailed">
            <source>Baza zdarzeń %s nie przyjmuje zdarzeń: %s. Zdarzenia nie zapisane pozostają w modułach i zostaną odczytane ponownie.</source>
            <translation>The event database %s does not take events: %s. Events not stored stay in the modules and will be read again.</translation>
        </message>
        <message id="kEvMemoryOverrun">
            <source>Nadpisane w pamięci modułu nieodczytane zdarzenia: %d</source>
            <translation>Unread events overwritten in the module memory: %d</translation>
        </message>
        <message id="kEvUnknownKind">
            <source>Nieznane zdarzenie (kod %d)</source>
            <translation>Unknown event (code %d)</translation>
        </message>
        <message id="kEvUnknownDetail">
            <source>%s (kod %d)</source>
            <translation>%s (code %d)</translation>
        </message>
        <message id="kEvProgramEvent">
            <source>Zdarzenie programu</source>
            <translation>Program event</translation>
        </message>
        <message id="kKindGranted">
            <source> Przejście uprawnione</source>
            <translation> Access granted</translation>
        </message>
        <message id="kKindResigned">
            <source> Rezygnacja z przejścia</source>
            <translation> Access granted. Door not opened. </translation>
        </message>
        <message id="kKindButton">
            <source> Przejście uprawnione po użyciu przycisku</source>
            <translation> Authorized open after door unlocking by using a button</translation>
        </message>
        <message id="kKindForcedEntry">
            <source>Wejście siłowe</source>
            <translation>Forced entry</translation>
        </message>
        <message id="kKindDenied">
            <source>Odmowa dostępu</source>
            <translation>Access denied</translation>
        </message>
        <message id="kKindFiveAttempts">
            <source>5 prób użycia nieznanego identyfikatora</source>
            <translation> 5 invalid attempts</translation>
        </message>
        <message id="kKindModuleTamper">
            <source>Sabotaż modułu</source>
            <translation>Module tamper</translation>
        </message>
        <message id="kKindInfoInput">
            <source> Uaktywnienie wejścia informacyjnego</source>
            <translation> Information input triggered</translation>
        </message>
        <message id="kKindUnblocking">
            <source> Włączenie/wyłączenie odblokowania przejścia</source>
            <translation>Door unblocking start/end</translation>
        </message>
        <message id="kKindRestart">
            <source> Restart modułu</source>
            <translation> Module restart</translation>
        </message>
        <message id="kKindBlocking">
            <source> Włączenie/wyłączenie zablokowania przejścia</source>
            <translation>Door blocking start/end</translation>
        </message>
        <message id="kKindUsersData">
            <source> Dane użytkowników</source>
            <translation>Users data</translation>
        </message>
        <message id="kKindServiceMode">
            <source> Włączenie/wyłączenie trybu serwisowego</source>
            <translation> Service mode start/end</translation>
        </message>
        <message id="kKindClock">
            <source> Zegar</source>
            <translation> Clock</translation>
        </message>
        <message id="kKindTerminalState">
            <source> Stan terminala</source>
            <translation>State of keypad/reader</translation>
        </message>
        <message id="kKindAcState">
            <source> Stan zasilania sieciowego</source>
            <translation>AC power supply state</translation>
        </message>
        <message id="kKindBatteryState">
            <source>Stan akumulatora</source>
            <translation>Battery state</translation>
        </message>
        <message id="kSelectAll">
            <source>Zaznacz wszystko</source>
            <translation>Select all</translation>
        </message>
        <message id="kDeselectAll">
            <source>Odznacz wszystko</source>
            <translation>Deselect all</translation>
        </message>
        <message id="kEvColDate">
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message id="kEvColTime">
            <source>Czas</source>
            <translation>Time</translation>
        </message>
        <message id="kEvColEvents">
            <source>Zdarzenia</source>
            <translation>Events</translation>
        </message>
        <message id="kEvColUser">
            <source>Użytkownik</source>
            <translation>User</translation>
        </message>
        <message id="kEvColDetails">
            <source>Szczegóły</source>
            <translation>Details</translation>
        </message>
        <message id="kEvColModuleName">
            <source>Nazwa modułu</source>
            <translation>Module name</translation>
        </message>
        <message id="kEvColAddress">
            <source>Adres</source>
            <translation>Address</translation>
        </message>
        <message id="kEvColPayroll">
            <source>Nr księgowy</source>
            <translation>Ledger no.</translation>
        </message>
        <message id="kEvColE">
            <source>E</source>
            <translation>E</translation>
        </message>
        <message id="kEvColU">
            <source>U</source>
            <translation>U</translation>
        </message>
        <message id="kEvColS">
            <source>S</source>
            <translation>S</translation>
        </message>
        <message id="kEvWaitTitle">
            <source>Czekaj</source>
            <translation>Wait</translation>
        </message>
        <message id="kEvOpeningDatabase">
            <source>Trwa otwieranie bazy zdarzeń</source>
            <translation>Loading data from database</translation>
        </message>
        <message id="kEvFilterOn">
            <source>Filtr zdarzeń włączony</source>
            <translation>Event filter enabled</translation>
        </message>
        <message id="kEvFilterKinds">
            <source>Typy zdarzeń: %d z %d</source>
            <translation>Event kinds: %d of %d</translation>
        </message>
        <message id="kEvFilterUsers">
            <source>Użytkownicy: %s</source>
            <translation>Users: %s</translation>
        </message>
        <message id="kEvFilterUserList">
            <source>Użytkownicy z listy: %d, grupy: %d</source>
            <translation>Users from the list: %d, groups: %d</translation>
        </message>
        <message id="kEvFilterModules">
            <source>Moduły: %s</source>
            <translation>Modules: %s</translation>
        </message>
        <message id="kEvFilterFrom">
            <source>Od %s</source>
            <translation>From %s</translation>
        </message>
        <message id="kEvFilterTo">
            <source>Do %s</source>
            <translation>To %s</translation>
        </message>
        <message id="kEvSelectEvents">
            <source>Wybierz zdarzenia!</source>
            <translation>Select events!</translation>
        </message>
        <message id="kEvAllSystemUsers">
            <source>Wszyscy użytkownicy systemu</source>
            <translation>All system users</translation>
        </message>
        <message id="kEvNewFilter">
            <source>Nowy filtr</source>
            <translation>New filter</translation>
        </message>
        <message id="kEvChooseFilter">
            <source>Wybierz filtr</source>
            <translation>Choose a filter</translation>
        </message>
        <message id="kEvDeleteFilterAsk">
            <source>Czy usunąć filtr zdarzeń &quot;%s&quot;?</source>
            <translation>Delete the event filter &quot;%s&quot;?</translation>
        </message>
        <message id="kEvTotalLabel">
            <source> Całkowita liczba zdarzeń: </source>
            <translation>Total events number: </translation>
        </message>
        <message id="kEvMemoryFile">
            <source>%s (Memory:%d) --&gt; File:%s</source>
            <translation>%s (Memory:%d) --&gt; File:%s</translation>
        </message>
        <message id="kEvToReadLabel">
            <source> Liczba zdarzeń do pobrania: </source>
            <translation>Number of events to be read: </translation>
        </message>
        <message id="kEvTracking">
            <source>Śledzenie</source>
            <translation>Tracking</translation>
        </message>
        <message id="kEvTrackingHint">
            <source>Włączenie/wyłączenie śledzenia zdarzeń</source>
            <translation>Events tracking enable/disable</translation>
        </message>
        <message id="kEvReadoutHint">
            <source>Włączenie/wyłączenie pobierania zdarzeń</source>
            <translation>Events readout enable/disable</translation>
        </message>
        <message id="kEvMenuEvents">
            <source>Zdarzenia</source>
            <translation>Events</translation>
        </message>
        <message id="kEvMenuFilter">
            <source>Filtr zdarzeń</source>
            <translation>Event filter</translation>
        </message>
        <message id="kEvMenuBackup">
            <source>Eksportuj</source>
            <translation>Export</translation>
        </message>
        <message id="kEvMenuColours">
            <source>Kolory zdarzeń</source>
            <translation>Event colours</translation>
        </message>
        <message id="kEvMenuExport">
            <source>Eksport</source>
            <translation>Export</translation>
        </message>
        <message id="kEvMenuExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <translation>Export events in %s format</translation>
        </message>
        <message id="kEvMenuToRead">
            <source>Zdarzenia do pobrania</source>
            <translation>Events to read</translation>
        </message>
        <message id="kEvMenuPresence">
            <source>Raport obecności</source>
            <translation>Presence report</translation>
        </message>
        <message id="kEvMenuPresenceControl">
            <source>Kontrola obecności</source>
            <translation>Presence control</translation>
        </message>
        <message id="kEvMenuPreview">
            <source>Podgląd</source>
            <translation>Preview</translation>
        </message>
        <message id="kEvMenuUserPreview">
            <source>Podgląd użytkownika</source>
            <translation>User preview</translation>
        </message>
        <message id="kEvMenuReports">
            <source>Raporty</source>
            <translation>Reports</translation>
        </message>
        <message id="kEvMenuMakeReport">
            <source>Wykonaj raport</source>
            <translation>Make a report</translation>
        </message>
        <message id="kEvMenuArchive">
            <source>Eksport do archiwum</source>
            <translation>Export to the archive</translation>
        </message>
        <message id="kEvToReadTitle">
            <source> Liczba zdarzeń do pobrania: </source>
            <translation>Number of events to be read: </translation>
        </message>
        <message id="kEvEventTypes">
            <source>Typy zdarzeń</source>
            <translation>Event types</translation>
        </message>
        <message id="kEvInvert">
            <source>Odwróć zaznaczenie</source>
            <translation>Invert selection</translation>
        </message>
        <message id="kEvApply">
            <source>Zastosuj</source>
            <translation>Apply</translation>
        </message>
        <message id="kEvReset">
            <source>Resetuj</source>
            <translation>Reset</translation>
        </message>
        <message id="kEvCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kEvSave">
            <source>Zapisz</source>
            <translation>Save</translation>
        </message>
        <message id="kEvDelete">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kEvUsersBox">
            <source>Użytkownicy</source>
            <translation>Users</translation>
        </message>
        <message id="kEvModulesBox">
            <source>Moduły</source>
            <translation>Modules</translation>
        </message>
        <message id="kEvFromDate">
            <source>Od</source>
            <translation>From</translation>
        </message>
        <message id="kEvToDate">
            <source>Do</source>
            <translation>To</translation>
        </message>
        <message id="kEvProgramEvents">
            <source>Zdarzenia programu</source>
            <translation>Program events</translation>
        </message>
        <message id="kEvWindowTitle">
            <source>Zdarzenia</source>
            <translation>Events</translation>
        </message>
        <message id="kEvDateRange">
            <source>Zakres dat</source>
            <translation>Date range</translation>
        </message>
        <message id="kEvSavedFilters">
            <source>Zapisane filtry</source>
            <translation>Saved filters</translation>
        </message>
        <message id="kEvCsv">
            <source>CSV</source>
            <translation>CSV</translation>
        </message>
        <message id="kEvExcel">
            <source>Excel</source>
            <translation>Excel</translation>
        </message>
        <message id="kAlDoorOpenLong">
            <source>Długo otwarte drzwi</source>
            <translation>Long open door</translation>
        </message>
        <message id="kAlDoorBlocked">
            <source>Przejście zablokowane</source>
            <translation> Door blocked</translation>
        </message>
        <message id="kAlForcedEntry">
            <source>Wejście siłowe</source>
            <translation>Forced entry</translation>
        </message>
        <message id="kAlScan">
            <source>Próba skanowania</source>
            <translation>5 invalid attempts</translation>
        </message>
        <message id="kAlService">
            <source>Włączenie trybu serwisowego</source>
            <translation>Start of service mode</translation>
        </message>
        <message id="kAlClockFailure">
            <source>Awaria zegara</source>
            <translation>Failure of clock</translation>
        </message>
        <message id="kAlNoTerminal">
            <source>Brak obecności terminala</source>
            <translation>No terminal presence</translation>
        </message>
        <message id="kAlModuleTamper">
            <source>Sabotaż modułu</source>
            <translation>Module tamper</translation>
        </message>
        <message id="kAlBuf50">
            <source>Bufor zdarzeń zapełniony w 50%</source>
            <translation>Event log 50% filled</translation>
        </message>
        <message id="kAlBuf90">
            <source>Bufor zdarzeń zapełniony w 90%</source>
            <translation>Event log 90% filled</translation>
        </message>
        <message id="kAlDoorUnblocked">
            <source>Przejście odblokowane</source>
            <translation>Door unblocked</translation>
        </message>
        <message id="kAlAcFailure">
            <source>Awaria zasilania AC</source>
            <translation>AC supply failure</translation>
        </message>
        <message id="kAlLowBattery">
            <source>Rozładowany akumulator</source>
            <translation>Low battery</translation>
        </message>
        <message id="kAlNoBattery">
            <source>Brak akumulatora</source>
            <translation>Lack of battery</translation>
        </message>
        <message id="kAlDoorOpen">
            <source>Otwarte drzwi</source>
            <translation>Door open</translation>
        </message>
        <message id="kAlTerminalTamper">
            <source>Sabotaż terminala</source>
            <translation>Keypad/reader tamper</translation>
        </message>
        <message id="kAlOutput1">
            <source>Wyjście 1</source>
            <translation>Output 1</translation>
        </message>
        <message id="kAlOutput2">
            <source>Wyjście 2</source>
            <translation>Output 2</translation>
        </message>
        <message id="kAlRelay">
            <source>Przekaźnik</source>
            <translation>Relay</translation>
        </message>
        <message id="kAlPowerGroup">
            <source>Stan zasilania</source>
            <translation>Power supply state</translation>
        </message>
        <message id="kAlTerminalsGroup">
            <source>Stan terminali</source>
            <translation>State of keypad/reader</translation>
        </message>
        <message id="kAlDoorGroup">
            <source>Stan przejścia</source>
            <translation>Door state</translation>
        </message>
        <message id="kAlIoGroup">
            <source>Stan wejść, wyjść, przekaźnika</source>
            <translation>Inputs, outputs, relay state</translation>
        </message>
        <message id="kAlWindowCaption">
            <source>Sygnalizacja stanow alarmowych</source>
            <translation>Alarm state signalling</translation>
        </message>
        <message id="kAlNoSoundDevice">
            <source>Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie</source>
            <translation>No sound device – signalling on the screen only</translation>
        </message>
        <message id="kAlPopupSetting">
            <source>Pokaż okno przy alarmie</source>
            <translation>Show the window on an alarm</translation>
        </message>
        <message id="kAlSoundSetting">
            <source>Sygnalizacja dźwiękowa</source>
            <translation>Sound signalling</translation>
        </message>
        <message id="kAlSoundFile">
            <source>Plik dźwięku</source>
            <translation>Sound file</translation>
        </message>
        <message id="kAlWavFilter">
            <source>Plik (*.wav)</source>
            <translation>File (*.wav)</translation>
        </message>
        <message id="kAlAcknowledgeHint">
            <source>Potwierdź</source>
            <translation>Acknowledge</translation>
        </message>
        <message id="kAlAlarmModules">
            <source>Moduły z niepotwierdzonymi alarmami</source>
            <translation>Modules with unacknowledged alarms</translation>
        </message>
        <message id="kAlNotifyBody">
            <source>Moduł %d  %s</source>
            <translation>Module %d  %s</translation>
        </message>
        <message id="kAlChooseSound">
            <source>Wybierz dźwięk alarmu</source>
            <translation>Choose the alarm sound</translation>
        </message>
        <message id="kAlSettingsGroup">
            <source>Sygnalizacja</source>
            <translation>Signalling</translation>
        </message>
        <message id="kAlSoundUnplayable">
            <source>Nie można odtworzyć pliku %s; gra wbudowany dźwięk</source>
            <translation>Cannot play the file %s; the built-in sound plays</translation>
        </message>
        <message id="kCentralProgressNotSite">
            <source>wiersz postępu źródła %s nie należy do tego obiektu</source>
            <translation>the progress row of source %s is not this site's</translation>
        </message>
        <message id="kCentralDiverged">
            <source>lokalny wiersz %d nie jest wierszem zapisanym jako znacznik (baza odtworzona, zastąpiona albo zmieniona)</source>
            <translation>the local row %d is not the row stored as the mark (the database was restored, replaced or changed)</translation>
        </message>
        <message id="kCentralMarkBack">
            <source>znacznik źródła %s cofnął się</source>
            <translation>the mark of source %s went back</translation>
        </message>
        <message id="kCentralLocalUnreadable">
            <source>nie można odczytać bazy zdarzeń</source>
            <translation>the event database cannot be read</translation>
        </message>
        <message id="kCentralGroup">
            <source>Centralny magazyn zdarzeń</source>
            <translation>Central event store</translation>
        </message>
        <message id="kCentralConninfo">
            <source>Połączenie (conninfo):</source>
            <translation>Connection (conninfo):</translation>
        </message>
        <message id="kCentralPushOn">
            <source>Wysyłaj zdarzenia do magazynu centralnego</source>
            <translation>Push the events into the central store</translation>
        </message>
        <message id="kCentralPasswordRefused">
            <source>Tekst połączenia zawiera hasło. Zapisz hasło w ~/.pgpass albo użyj certyfikatu klienta; ustawień magazynu centralnego nie zapisano.</source>
            <translation>The connection text holds a password. Keep the password in ~/.pgpass or use a client certificate; the central store settings were not saved.</translation>
        </message>
        <message id="kCentralStatusWaiting">
            <source>Centrala: czeka %d zdarzenie|Centrala: czekają %d zdarzenia|Centrala: czeka %d zdarzeń</source>
            <translation>Central store: %d event waiting|Central store: %d events waiting</translation>
        </message>
        <message id="kCentralStatusStarting">
            <source>Centrala: łączenie</source>
            <translation>Central store: connecting</translation>
        </message>
        <message id="kCentralStatusError">
            <source>%s; ostatni błąd: %s</source>
            <translation>%s; last error: %s</translation>
        </message>
        <message id="kCentralStatusSent">
            <source>Centrala: wszystko wysłane</source>
            <translation>Central store: every event sent</translation>
        </message>
    </context>
    <context>
        <name>schedules</name>
        <message id="kSchDailyLimit">
            <source>Wyczerpano limit schematów dziennych!</source>
            <translation>Daily schedule limit exhausted!</translation>
        </message>
        <message id="kSchExists">
            <source>Podany schemat czasowy już istnieje</source>
            <translation>Entered schedule already exist</translation>
        </message>
        <message id="kSchDailyDefaultName">
            <source>Sch. dzienny </source>
            <translation>Daily sch. </translation>
        </message>
        <message id="kSchDeleteDaily">
            <source>Czy usunąć schemat dzienny?</source>
            <translation>Remove daily schedule?</translation>
        </message>
        <message id="kSchFrameNotAdded">
            <source>Nie można dodać ramki czasowej</source>
            <translation>Time slot cennot be added</translation>
        </message>
        <message id="kSchFrameCounters">
            <source>Liczba ramek czasowych %d   pozostało wolnych %d</source>
            <translation>Number of time slots %d   remained available %d</translation>
        </message>
        <message id="kSchDailyMissing">
            <source>Schemat dzienny %d nie istnieje</source>
            <translation>Daily schedule %d does not exist</translation>
        </message>
        <message id="kSchFrameMissing">
            <source>Ramka %d nie istnieje</source>
            <translation>Frame %d does not exist</translation>
        </message>
        <message id="kSchInvalidTime">
            <source>Niepoprawny czas ramki (od 00:00 do 23:59, do najpóźniej 24:00)</source>
            <translation>Invalid frame time (from 00:00 to 23:59, to 24:00 at the latest)</translation>
        </message>
        <message id="kSchDailyUsedBy">
            <source>Schemat dzienny %s jest używany w schematach tygodniowych: %s.Te dni otrzymają brak dostępu.</source>
            <translation>Daily schedule %s is used in the weekly schedules: %s.
Those days will get no access.</translation>
        </message>
        <message id="kSchWeeklyLimit">
            <source>Wyczerpano limit schematów tygodniowych!</source>
            <translation>Weekly schedule limit is finished</translation>
        </message>
        <message id="kSchWeeklyDefaultName">
            <source>Schem. tyg. </source>
            <translation>Weekly sch. </translation>
        </message>
        <message id="kSchWeeklyUsedByUsers">
            <source>Schemat %s został już przydzielony użytkownikom!Usunięcie schematu spowoduje ustawienie brak dostępu tym użytkownikom.</source>
            <translation>Schedule %s has already been assigned to users!
Removing the schedule will set no access for those users.</translation>
        </message>
        <message id="kSchWeeklyUsedByDoor">
            <source>Schemat %s jest wykorzystywany do sterowania odblokowaniem/zablokowaniem przejścia!</source>
            <translation>Schedule %s controls the door unblocking/blocking!</translation>
        </message>
        <message id="kSchDeleteWeekly">
            <source>Czy usunąć schemat tygodniowy?</source>
            <translation>Remove weekly schedule?</translation>
        </message>
        <message id="kSchAttention">
            <source>Uwaga!</source>
            <translation>Warning!</translation>
        </message>
        <message id="kSchWeeklyCounters">
            <source>Liczba schematów tygodniowych %d   pozostało wolnych %d</source>
            <translation>Number of weekly schedules %d   remained available %d</translation>
        </message>
        <message id="kSchWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <translation>Weekly schedule %d does not exist</translation>
        </message>
        <message id="kSchWeeklyForDoor">
            <source>Schemat %s steruje przejściem i nie może być przydzielony użytkownikom</source>
            <translation>Schedule %s controls the passage and cannot be assigned to users</translation>
        </message>
        <message id="kSchUserMissing">
            <source>Użytkownik %d nie istnieje</source>
            <translation>User %d does not exist</translation>
        </message>
        <message id="kSchGroupMissing">
            <source>Grupa %d nie istnieje</source>
            <translation>Group %d does not exist</translation>
        </message>
        <message id="kSchModuleMissing">
            <source>Moduł o adresie %d nie istnieje</source>
            <translation>The module of address %d does not exist</translation>
        </message>
        <message id="kSchAccess">
            <source>Dostęp</source>
            <translation>Access</translation>
        </message>
        <message id="kSchNoAccess">
            <source>Brak dostępu</source>
            <translation>Access denied</translation>
        </message>
        <message id="kSchNoChange">
            <source>   -----</source>
            <translation>   -----</translation>
        </message>
        <message id="kSchDoorOpenAllDay">
            <source>Przejście otwarte cały czas</source>
            <translation>Passage open all the time</translation>
        </message>
        <message id="kSchDoorClosedAllDay">
            <source>Przejście zamknięte cały czas</source>
            <translation>Passage closed all the time</translation>
        </message>
        <message id="kSchExceptionDefaultName">
            <source>Wyjątek</source>
            <translation>Exception</translation>
        </message>
        <message id="kSchNotContinuous">
            <source>Nie można utworzyć wyjątku ponieważzaznaczony przedział czasu nie jest ciągły!</source>
            <translation>Cannot create an exception because
the marked time span is not continuous!</translation>
        </message>
        <message id="kSchEnterExceptionName">
            <source>Wprowadź nazwę wyjątku!</source>
            <translation>Enter the exception name!</translation>
        </message>
        <message id="kSchEnterCorrectDate">
            <source>Wprowadź poprawną datę!</source>
            <translation>Enter the correct date!</translation>
        </message>
        <message id="kSchExcDailyDefaultName">
            <source>Sch. dzienny wyj. </source>
            <translation>Exceptional daily schedule</translation>
        </message>
        <message id="kSchDeleteExcDaily">
            <source>Czy usunąć wyjątkowy schemat dzienny?</source>
            <translation>Remove exceptional daily schedule?</translation>
        </message>
        <message id="kSchExceptionLimit">
            <source>Wyczerpano limit wyjątków!</source>
            <translation>The exception limit has been reached!</translation>
        </message>
        <message id="kSchExcScheduleLimit">
            <source>Wyczerpano limit wyjątkowych schematów dziennych!</source>
            <translation>The limit of exceptional daily schedules has been reached!</translation>
        </message>
        <message id="kSchExcFrameLimit">
            <source>Wyczerpano limit wyjątkowych ramek czasowych!</source>
            <translation>The limit of exceptional time frames has been reached!</translation>
        </message>
        <message id="kSchEndBeforeStart">
            <source>Koniec wyjątku nie może być wcześniejszy niż jego początek!</source>
            <translation>The end of an exception cannot be earlier than its start!</translation>
        </message>
        <message id="kSchExceptionMissing">
            <source>Wyjątek %d nie istnieje</source>
            <translation>Exception %d does not exist</translation>
        </message>
        <message id="kSchExcScheduleMissing">
            <source>Wyjątkowy schemat dzienny %d nie istnieje</source>
            <translation>Exceptional daily schedule %d does not exist</translation>
        </message>
        <message id="kSchExcFrameAfterEnd">
            <source>Ostatnia ramka kończy się o północy: nie można dodać następnej</source>
            <translation>The last frame ends at midnight: no further one can be added</translation>
        </message>
        <message id="kSchNoMarkedDays">
            <source>Nie zaznaczono żadnego dnia</source>
            <translation>No day is marked</translation>
        </message>
        <message id="kSchDayMon">
            <source>Pn</source>
            <translation>Mo</translation>
        </message>
        <message id="kSchDayMon+1">
            <source>Wt</source>
            <translation>Tu</translation>
        </message>
        <message id="kSchDayMon+2">
            <source>Śr</source>
            <translation>We</translation>
        </message>
        <message id="kSchDayMon+3">
            <source>Cz</source>
            <translation>Th</translation>
        </message>
        <message id="kSchDayMon+4">
            <source>Pt</source>
            <translation>Fr</translation>
        </message>
        <message id="kSchDayMon+5">
            <source>So</source>
            <translation>Sa</translation>
        </message>
        <message id="kSchDaySun">
            <source>Nd</source>
            <translation>Su</translation>
        </message>
        <message id="kExpModuleMissing">
            <source>Moduł o adresie %d nie istnieje w konfiguracji</source>
            <translation>The module of address %d does not exist in the configuration</translation>
        </message>
        <message id="kExpUserMissing">
            <source>Użytkownik %s nie istnieje</source>
            <translation>User %s does not exist</translation>
        </message>
        <message id="kExpNoRecord">
            <source>Użytkownik nie ma zapisu dla modułu %d</source>
            <translation>The user has no record for module %d</translation>
        </message>
        <message id="kExpNotPresent">
            <source>Użytkownik nie jest obecny w module %d</source>
            <translation>The user is not present in module %d</translation>
        </message>
        <message id="kExpPresent">
            <source>Użytkownik jest obecny w module %d</source>
            <translation>The user is present in module %d</translation>
        </message>
        <message id="kExpNotYetWritten">
            <source>Użytkownik nie został jeszcze zapisany do modułu</source>
            <translation>The user has not been written to the module yet</translation>
        </message>
        <message id="kExpChangeNotWritten">
            <source>Zmiany użytkownika nie zostały jeszcze zapisane do modułu</source>
            <translation>The user's changes have not been written to the module yet</translation>
        </message>
        <message id="kExpRemovalPending">
            <source>Usunięcie użytkownika nie zostało jeszcze zapisane do modułu</source>
            <translation>The user's removal has not been written to the module yet</translation>
        </message>
        <message id="kExpGroup">
            <source>Użytkownik należy do grupy %d: %s</source>
            <translation>The user belongs to group %d: %s</translation>
        </message>
        <message id="kExpLimitZero">
            <source>Limit wejść: wyczerpany</source>
            <translation>Entry limit: used up</translation>
        </message>
        <message id="kExpLimitOff">
            <source>Limit wejść: wyłączony</source>
            <translation>Entry limit: off</translation>
        </message>
        <message id="kExpLimitN">
            <source>Limit wejść: %d</source>
            <translation>Entry limit: %d</translation>
        </message>
        <message id="kExpWeeklyAccess">
            <source>Schemat użytkownika: Dostęp o każdej porze</source>
            <translation>User's schedule: Access at any time</translation>
        </message>
        <message id="kExpWeeklyNoAccess">
            <source>Schemat użytkownika: Brak dostępu</source>
            <translation>User's schedule: No access</translation>
        </message>
        <message id="kExpWeeklyN">
            <source>Schemat tygodniowy użytkownika %d: %s</source>
            <translation>User's weekly schedule %d: %s</translation>
        </message>
        <message id="kExpWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <translation>Weekly schedule %d does not exist</translation>
        </message>
        <message id="kExpException">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s: %s</source>
            <translation>Exception %d &quot;%s&quot; covers the date %s: %s</translation>
        </message>
        <message id="kExpExceptionNoChange">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s bez zmiany dla tego schematu</source>
            <translation>Exception %d &quot;%s&quot; covers the date %s without a change for this schedule</translation>
        </message>
        <message id="kExpDayValue">
            <source>Dzień %s: %s</source>
            <translation>Day %s: %s</translation>
        </message>
        <message id="kExpInFrame">
            <source>Godzina %s mieści się w ramce %s-%s</source>
            <translation>The hour %s lies in the frame %s-%s</translation>
        </message>
        <message id="kExpNoFrame">
            <source>Godzina %s nie mieści się w żadnej ramce schematu %s</source>
            <translation>The hour %s lies in no frame of schedule %s</translation>
        </message>
        <message id="kExpDoorBlockedTime">
            <source>Przejście zablokowane w godzinach %s-%s</source>
            <translation>Passage blocked in the hours %s-%s</translation>
        </message>
        <message id="kExpDoorBlockedSchedule">
            <source>Przejście zablokowane według schematu %d: %s</source>
            <translation>Passage blocked by schedule %d: %s</translation>
        </message>
        <message id="kExpDoorUnblockedTime">
            <source>Przejście odblokowane w godzinach %s-%s</source>
            <translation>Passage unblocked in the hours %s-%s</translation>
        </message>
        <message id="kExpDoorUnblockedSchedule">
            <source>Przejście odblokowane według schematu %d: %s</source>
            <translation>Passage unblocked by schedule %d: %s</translation>
        </message>
        <message id="kExpGranted">
            <source>Dostęp</source>
            <translation>Access</translation>
        </message>
        <message id="kExpDenied">
            <source>Brak dostępu</source>
            <translation>Access denied</translation>
        </message>
        <message id="kExpCardMissing">
            <source>Karta %s nie należy do żadnego użytkownika</source>
            <translation>The card %s belongs to no user</translation>
        </message>
        <message id="kExpExcDaily">
            <source>wyjątkowy schemat dzienny %d: %s</source>
            <translation>exceptional daily schedule %d: %s</translation>
        </message>
        <message id="kSchRowExcFrames">
            <source>Ramki wyjątkowe</source>
            <translation>Exceptional frames</translation>
        </message>
        <message id="kSchRowMissing">
            <source>brak</source>
            <translation>none</translation>
        </message>
        <message id="kHarCaption">
            <source>Harmonogramy dostępu użytkowników</source>
            <translation>Users access schedules</translation>
        </message>
        <message id="kHarWeeklyPart">
            <source>Schematy tygodniowe</source>
            <translation>Weekly schedules</translation>
        </message>
        <message id="kHarNr">
            <source>Nr</source>
            <translation>No.</translation>
        </message>
        <message id="kHarScheduleName">
            <source>Nazwa schematu</source>
            <translation>Schedule name</translation>
        </message>
        <message id="kHarAddWeekly">
            <source>Dodaj harmonogram</source>
            <translation>Add schedule</translation>
        </message>
        <message id="kHarRemoveWeekly">
            <source>Usuń harmonogram</source>
            <translation>Remove schedule</translation>
        </message>
        <message id="kHarWeeklyNumberHint">
            <source>Numer nowego schematu tygodniowego</source>
            <translation>Number of the new weekly schedule</translation>
        </message>
        <message id="kHarExceptions">
            <source>Wyjątki</source>
            <translation>Exceptions</translation>
        </message>
        <message id="kHarExceptionDetails">
            <source>Szczegóły wyjątków</source>
            <translation>Exceptions details</translation>
        </message>
        <message id="kHarRead">
            <source>Odczyt</source>
            <translation>Read</translation>
        </message>
        <message id="kHarWrite">
            <source>Zapis</source>
            <translation>Save</translation>
        </message>
        <message id="kHarAskRead">
            <source>Czy odczytać harmonogramy z modułów?</source>
            <translation>Read schedules from modules?</translation>
        </message>
        <message id="kHarAskWrite">
            <source>Czy zapisać harmonogramy do modułów?</source>
            <translation>Save schedules to modules?</translation>
        </message>
        <message id="kHarLp">
            <source>Lp.</source>
            <translation>No.</translation>
        </message>
        <message id="kHarTimeSlots">
            <source>Ramki czasowe</source>
            <translation>Time slots</translation>
        </message>
        <message id="kHarFrom">
            <source>od</source>
            <translation>from</translation>
        </message>
        <message id="kHarTo">
            <source>do</source>
            <translation>to</translation>
        </message>
        <message id="kHarAddDaily">
            <source>Dodaj s. dzienny</source>
            <translation>Add daily sch.</translation>
        </message>
        <message id="kHarRemoveDaily">
            <source>Usuń s. dzienny</source>
            <translation>Remove daily sch.</translation>
        </message>
        <message id="kHarAddFrame">
            <source>Dodaj ramkę</source>
            <translation>Add frame</translation>
        </message>
        <message id="kHarRemoveFrame">
            <source>Usuń ramkę</source>
            <translation>Remove frame</translation>
        </message>
        <message id="kHarDailyNumberHint">
            <source>Numer nowego schematu dziennego</source>
            <translation>New daily schedule number</translation>
        </message>
        <message id="kHarFrameListHint">
            <source>Lista ramek czasowych</source>
            <translation>List of time frames</translation>
        </message>
        <message id="kHarDailyPart">
            <source>Schematy dzienne</source>
            <translation>Daily schedules</translation>
        </message>
        <message id="kHarDailySchedule">
            <source>Schem. dzienne</source>
            <translation>Daily sched.</translation>
        </message>
        <message id="kWyjCaption">
            <source>Kalendarz dat wyjątkowych</source>
            <translation>Exceptional dates calendar</translation>
        </message>
        <message id="kWyjPriority">
            <source>Priorytet wyjątku</source>
            <translation>Exception priority</translation>
        </message>
        <message id="kWyjAdd">
            <source>Dodaj</source>
            <translation>Add</translation>
        </message>
        <message id="kWyjRemove">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kWyjDetails">
            <source>Szczegóły</source>
            <translation>Details</translation>
        </message>
        <message id="kWyjName">
            <source>Nazwa</source>
            <translation>Name</translation>
        </message>
        <message id="kWyjDay">
            <source>Dzień wyjątku</source>
            <translation>Exception day</translation>
        </message>
        <message id="kWyjEveryYear">
            <source>Stosuj ten wyjątek każdego roku</source>
            <translation>Apply this exception every year</translation>
        </message>
        <message id="kWyjOneDay">
            <source>Wyjątek jednodniowy</source>
            <translation>One-day exception </translation>
        </message>
        <message id="kWyjApply">
            <source>Zastosuj</source>
            <translation>Apply</translation>
        </message>
        <message id="kWyjRemoveMarking">
            <source>Usuń zaznaczenie</source>
            <translation>Remove marking</translation>
        </message>
        <message id="kWyjCreate">
            <source>Utwórz wyjątek</source>
            <translation>Create exception</translation>
        </message>
        <message id="kWyjEnd">
            <source>do</source>
            <translation>to</translation>
        </message>
        <message id="kWyjMonth1">
            <source>Styczeń</source>
            <translation>January</translation>
        </message>
        <message id="kWyjMonth1+1">
            <source>Luty</source>
            <translation>February</translation>
        </message>
        <message id="kWyjMonth1+2">
            <source>Marzec</source>
            <translation>March</translation>
        </message>
        <message id="kWyjMonth1+3">
            <source>Kwiecień</source>
            <translation>April</translation>
        </message>
        <message id="kWyjMonth1+4">
            <source>Maj</source>
            <translation>May</translation>
        </message>
        <message id="kWyjMonth1+5">
            <source>Czerwiec</source>
            <translation>June</translation>
        </message>
        <message id="kWyjMonth1+6">
            <source>Lipiec</source>
            <translation>July</translation>
        </message>
        <message id="kWyjMonth1+7">
            <source>Sierpień</source>
            <translation>August</translation>
        </message>
        <message id="kWyjMonth1+8">
            <source>Wrzesień</source>
            <translation>September</translation>
        </message>
        <message id="kWyjMonth1+9">
            <source>Październik</source>
            <translation>October</translation>
        </message>
        <message id="kWyjMonth1+10">
            <source>Listopad</source>
            <translation>November</translation>
        </message>
        <message id="kWyjMonth1+11">
            <source>Grudzień</source>
            <translation>December</translation>
        </message>
        <message id="kDetCaption">
            <source>Szczegóły wyjątków</source>
            <translation>Exceptions details</translation>
        </message>
        <message id="kDetExcSchedules">
            <source>Schematy dzienne wyjątkowe</source>
            <translation>Exceptional daily schedules</translation>
        </message>
        <message id="kDetExcFrames">
            <source>Ramki czasowe wyjątkowe</source>
            <translation>Exceptional slots</translation>
        </message>
        <message id="kDetAddSchedule">
            <source>Dodaj schemat</source>
            <translation>Add schedule</translation>
        </message>
        <message id="kDetRemoveSchedule">
            <source>Usuń schemat</source>
            <translation>Remove schedule</translation>
        </message>
        <message id="kDetExceptionsRows">
            <source>Wyjątki</source>
            <translation>Exceptions</translation>
        </message>
        <message id="kDetWeeklyRows">
            <source>Schemat tygodniowy</source>
            <translation>Weekly schedule</translation>
        </message>
        <message id="kDetValueColumn">
            <source>Sch. dzienny wyjątkowy</source>
            <translation>Exceptional daily sch.</translation>
        </message>
        <message id="kDetToggleView">
            <source>Widok</source>
            <translation>View</translation>
        </message>
        <message id="kHarNewNumber">
            <source>Nowy nr:</source>
            <translation>New no.:</translation>
        </message>
        <message id="kHarJobRunning">
            <source>Trwa transmisja: harmonogramy można tylko oglądać</source>
            <translation>Transmission in progress: the schedules can only be viewed</translation>
        </message>
    </context>
    <context>
        <name>attendance</name>
        <message id="kAttNoPassage">
            <source>Nie wybrano żadnego przejścia</source>
            <translation>None of the door has been selected</translation>
        </message>
        <message id="kAttRuleExists">
            <source>Ta reguła już istnieje!</source>
            <translation>This rule already exists!</translation>
        </message>
        <message id="kAttRuleName">
            <source>Reguła nr %d</source>
            <translation>Rule no. %d</translation>
        </message>
        <message id="kAttRulesCaption">
            <source>Reguły wejścia/wyjścia</source>
            <translation>Entry/exit rules</translation>
        </message>
        <message id="kAttDoorsCaption">
            <source>Przejścia</source>
            <translation>Doors</translation>
        </message>
        <message id="kAttAdd">
            <source>Dodaj</source>
            <translation>Add</translation>
        </message>
        <message id="kAttEdit">
            <source>Edytuj</source>
            <translation>Edit</translation>
        </message>
        <message id="kAttRemove">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kAttOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="kAttCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kAttAskRemove">
            <source>Czy usunąć regułę?</source>
            <translation>Delete the rule?</translation>
        </message>
        <message id="kAttModules">
            <source>Moduły</source>
            <translation>Modules</translation>
        </message>
        <message id="kAttEntrances">
            <source>Wejścia</source>
            <translation>Entrances</translation>
        </message>
        <message id="kAttExits">
            <source>Wyjścia</source>
            <translation>Exits</translation>
        </message>
        <message id="kAttBothRoles">
            <source>Terminal %s modułu %d nie może być jednocześnie wejściem i wyjściem</source>
            <translation>Terminal %s of module %d cannot be an entry and an exit</translation>
        </message>
        <message id="kAttSaveRule">
            <source>Zapisz regułę</source>
            <translation>Save rule</translation>
        </message>
        <message id="kAttNewRule">
            <source>Nowa reguła</source>
            <translation>New rule</translation>
        </message>
        <message id="kAttRuleMissing">
            <source>Nie ma reguły nr %d</source>
            <translation>There is no rule no. %d</translation>
        </message>
        <message id="kAttDbFailed">
            <source>Baza zdarzeń nie przyjęła zmiany: %s</source>
            <translation>The event database refused the change: %s</translation>
        </message>
        <message id="kAttRule">
            <source>Reguła</source>
            <translation>Rule</translation>
        </message>
        <message id="kAttReportCaption">
            <source>Raport obecności</source>
            <translation>Presence report</translation>
        </message>
        <message id="kAttNoUser">
            <source>Nie wybrano żadnego użytkownika</source>
            <translation>User was not selected</translation>
        </message>
        <message id="kAttWait">
            <source>Czekaj</source>
            <translation>Wait</translation>
        </message>
        <message id="kAttCreating">
            <source>Tworzenie raportu</source>
            <translation>Report creating</translation>
        </message>
        <message id="kAttByName">
            <source>Raport na podstawie nazwy</source>
            <translation>Report based on name</translation>
        </message>
        <message id="kAttById">
            <source>Raport na podstawie nr ID</source>
            <translation>Report based on ID number</translation>
        </message>
        <message id="kAttEntry">
            <source>Wejście</source>
            <translation>Entry</translation>
        </message>
        <message id="kAttExit">
            <source>Wyjście</source>
            <translation>Exit</translation>
        </message>
        <message id="kAttNoDirection">
            <source>----</source>
            <translation>----</translation>
        </message>
        <message id="kAttOnDuty">
            <source>służbowe</source>
            <translation>on duty</translation>
        </message>
        <message id="kAttDefaultEntry">
            <source>Domyślne wejście</source>
            <translation>Default entry</translation>
        </message>
        <message id="kAttDefaultExit">
            <source>Domyślne wyjście</source>
            <translation>Default exit</translation>
        </message>
        <message id="kAttRun">
            <source>Wykonaj</source>
            <translation>Run</translation>
        </message>
        <message id="kAttRecalculate">
            <source>Przelicz</source>
            <translation>Recalculate</translation>
        </message>
        <message id="kAttExport">
            <source>Eksport</source>
            <translation>Export</translation>
        </message>
        <message id="kAttPrint">
            <source>Wydruk</source>
            <translation>Print</translation>
        </message>
        <message id="kAttExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <translation>Export events in %s format</translation>
        </message>
        <message id="kAttSymfonia">
            <source>Symfonia</source>
            <translation>Symfonia</translation>
        </message>
        <message id="kAttSetTime">
            <source>Ustaw czas</source>
            <translation>Set time</translation>
        </message>
        <message id="kAttFromDay">
            <source>Od dnia</source>
            <translation>From day</translation>
        </message>
        <message id="kAttToDay">
            <source>Do dnia</source>
            <translation>To day</translation>
        </message>
        <message id="kAttDefaultEntryTime">
            <source>Domyślna godzina wejścia</source>
            <translation>Default entry time</translation>
        </message>
        <message id="kAttDefaultExitTime">
            <source>Domyślna godzina wyjścia</source>
            <translation>Default exit time</translation>
        </message>
        <message id="kAttFirstLast">
            <source>Tylko pierwsze wejście i ostatnie wyjście</source>
            <translation>Only the first entry and the last exit</translation>
        </message>
        <message id="kAttSkipOnDuty">
            <source>Pomiń przejścia służbowe</source>
            <translation>Skip on-duty passages</translation>
        </message>
        <message id="kAttParameters">
            <source>Parametry raportu</source>
            <translation>Report parameters</translation>
        </message>
        <message id="kAttDate">
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message id="kAttNotEntered">
            <source>nie wprowadzono</source>
            <translation>not entered</translation>
        </message>
        <message id="kAttOn">
            <source>włączone</source>
            <translation>ON</translation>
        </message>
        <message id="kAttOff">
            <source>wyłączone</source>
            <translation>OFF</translation>
        </message>
        <message id="kAttNoTerminal">
            <source>---</source>
            <translation>---</translation>
        </message>
        <message id="kAttRcpLeftOut">
            <source>Pominięto przejścia bez kierunku: %d</source>
            <translation>Passages without direction left out: %d</translation>
        </message>
        <message id="kAttUsers">
            <source>Użytkownicy</source>
            <translation>Users</translation>
        </message>
        <message id="kAttNames">
            <source>Nazwy (oddzielone przecinkami)</source>
            <translation>Names (separated by commas)</translation>
        </message>
        <message id="kAttSystem">
            <source>System</source>
            <translation>System</translation>
        </message>
        <message id="kAttRules">
            <source>Reguły...</source>
            <translation>Rules...</translation>
        </message>
        <message id="kAttNoRule">
            <source>Nie wybrano reguły</source>
            <translation>No rule is chosen</translation>
        </message>
        <message id="kAttReportFailed">
            <source>Nie udało się utworzyć raportu: %s</source>
            <translation>The report could not be made: %s</translation>
        </message>
        <message id="kAttControlCaption">
            <source>Kontrola obecności</source>
            <translation>Presence control</translation>
        </message>
        <message id="kAttPresentCount">
            <source>Ilość użytkowników obecnych</source>
            <translation>Amount of present user</translation>
        </message>
        <message id="kAttAbsentCount">
            <source>Ilość użytkowników nieobecnych</source>
            <translation>Amount of absent user</translation>
        </message>
        <message id="kAttProperties">
            <source>Właściwości</source>
            <translation>Properties</translation>
        </message>
        <message id="kAttShowDetails">
            <source>Pokaż szczegóły</source>
            <translation>Show details</translation>
        </message>
        <message id="kAttTracking">
            <source>Śledzenie</source>
            <translation>Tracking</translation>
        </message>
        <message id="kAttResetState">
            <source>Resetuj stan</source>
            <translation>Reset state</translation>
        </message>
        <message id="kAttNone">
            <source>brak</source>
            <translation>none</translation>
        </message>
        <message id="kAttNoControl">
            <source>Nie kontroluj</source>
            <translation>Do not check</translation>
        </message>
        <message id="kAttByHours">
            <source>Wg godzin</source>
            <translation>By hours</translation>
        </message>
        <message id="kAttByWeekly">
            <source>Wg schematu tygodniowego</source>
            <translation>By weekly schedule</translation>
        </message>
        <message id="kAttTimeControl">
            <source>Kontroluj czas wejścia/wyjścia</source>
            <translation>Entry/exit time control</translation>
        </message>
        <message id="kAttRollCall">
            <source>Lista obecnych</source>
            <translation>List of those present</translation>
        </message>
        <message id="kAttStateAbsent">
            <source>nieobecny</source>
            <translation>absent</translation>
        </message>
        <message id="kAttStateMissing">
            <source>brak w czasie pracy</source>
            <translation>absent during working time</translation>
        </message>
        <message id="kAttStatePresent">
            <source>obecny</source>
            <translation>present</translation>
        </message>
        <message id="kAttStateCameIn">
            <source>wszedł w czasie pracy</source>
            <translation>came in during working time</translation>
        </message>
        <message id="kAttStateLeft">
            <source>wyszedł w czasie pracy</source>
            <translation>left during working time</translation>
        </message>
        <message id="kAttStateLeftOnDuty">
            <source>wyszedł służbowo w czasie pracy</source>
            <translation>left on duty during working time</translation>
        </message>
        <message id="kAttLogOutAtHourOut">
            <source>O godzinie wyjścia</source>
            <translation>At the exit hour</translation>
        </message>
        <message id="kAttCmdSummary">
            <source>reguły wejścia/wyjścia, raport obecności i kto jest obecny</source>
            <translation>attendance rules, the presence report and who is in</translation>
        </message>
        <message id="kAttCmdRuleAdded">
            <source>Zapisano regułę nr %d</source>
            <translation>Rule no. %d saved</translation>
        </message>
        <message id="kAttCmdRuleRemoved">
            <source>Usunięto regułę nr %d</source>
            <translation>Rule no. %d removed</translation>
        </message>
        <message id="kAttCmdBadTerminal">
            <source>Terminal to adres z literą A lub B: %s</source>
            <translation>A terminal is an address followed by A or B: %s</translation>
        </message>
        <message id="kAttCmdOneUserChoice">
            <source>Użytkowników wybiera się raz: --users, --groups, --name albo --all-users</source>
            <translation>Choose the users once: --users, --groups, --name or --all-users</translation>
        </message>
        <message id="kAttCmdBadTime">
            <source>Godzina ma postać HH:MM: %s</source>
            <translation>A time is HH:MM: %s</translation>
        </message>
        <message id="kAttCmdEmpty">
            <source>Nie znaleziono przejść</source>
            <translation>No passages were found</translation>
        </message>
        <message id="kAttCmdWritten">
            <source>Zapisano: %s</source>
            <translation>Written: %s</translation>
        </message>
    </context>
    <context>
        <name>maps</name>
        <message id="kMapsDamaged">
            <source>Plik map %s jest uszkodzony albo zaszyfrowany innym kluczem: mapy nie zostały wczytane, a przed następnym zapisem plik zostanie zachowany jako kopia.</source>
            <translation>The map file %s is damaged or encrypted with another key: the maps were not loaded, and the file will be kept as a copy before the next save.</translation>
        </message>
        <message id="kMapsUnreadable">
            <source>Nie można odczytać pliku map %s (%s): mapy nie zostały wczytane.</source>
            <translation>Cannot read the map file %s (%s): the maps were not loaded.</translation>
        </message>
        <message id="kMapsWriteFailed">
            <source>Nie można zapisać pliku map %s (%s); poprzedni plik pozostał bez zmian.</source>
            <translation>Cannot write the map file %s (%s); the previous file was left unchanged.</translation>
        </message>
        <message id="kMapsKeepFailed">
            <source>Nie można zachować uszkodzonego pliku map %s jako %s (%s): plik map nie został zapisany.</source>
            <translation>Cannot keep the damaged map file %s as %s (%s): the map file was not written.</translation>
        </message>
        <message id="kMapsDamagedKept">
            <source>Uszkodzony plik map zachowano jako %s.</source>
            <translation>The damaged map file was kept as %s.</translation>
        </message>
        <message id="kMapsReasonCreate">
            <source>nie można utworzyć pliku tymczasowego</source>
            <translation>cannot create a temporary file</translation>
        </message>
        <message id="kMapsReasonWrite">
            <source>błąd zapisu</source>
            <translation>write error</translation>
        </message>
        <message id="kMapsReasonReplace">
            <source>nie można zastąpić pliku</source>
            <translation>cannot replace the file</translation>
        </message>
        <message id="kMapsReasonFolder">
            <source>nie można utworzyć folderu</source>
            <translation>cannot create the folder</translation>
        </message>
        <message id="kMapsListCaption">
            <source>Mapy</source>
            <translation>Site plans</translation>
        </message>
        <message id="kMapsAdd">
            <source>Dodaj</source>
            <translation>Add</translation>
        </message>
        <message id="kMapsRemove">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kMapsShow">
            <source>Pokaż</source>
            <translation>Show</translation>
        </message>
        <message id="kMapsSettings">
            <source>Ustawienia</source>
            <translation>Settings</translation>
        </message>
        <message id="kMapsClose">
            <source>Zamknij</source>
            <translation>Close</translation>
        </message>
        <message id="kMapsGongSound">
            <source>Sygnał gongu</source>
            <translation>Gong signal</translation>
        </message>
        <message id="kMapsAlarmSound">
            <source>Sygnał alarmu</source>
            <translation>Alarm signal</translation>
        </message>
        <message id="kMapsSoundFilter">
            <source>wav files (*.wav);;mid files (*.mid)</source>
            <translation>wav files (*.wav);;mid files (*.mid)</translation>
        </message>
        <message id="kMapDialogCaption">
            <source>Konfiguracja mapy</source>
            <translation>Site plan configuration</translation>
        </message>
        <message id="kMapName">
            <source>Nazwa mapy</source>
            <translation>Site plan name</translation>
        </message>
        <message id="kMapPicture">
            <source>Obraz</source>
            <translation>Picture</translation>
        </message>
        <message id="kMapNewName">
            <source>Mapa nr</source>
            <translation>Site plan no.</translation>
        </message>
        <message id="kMapPictureError">
            <source>Błąd otwarcia pliku graficznego!
Plik uszkodzony lub nieobługiwany format.</source>
            <translation>Error opening the image file!
The file is damaged or its format is not supported.</translation>
        </message>
        <message id="kMapNoPicture">
            <source>Nie wybrano mapy</source>
            <translation>No site plan picture chosen</translation>
        </message>
        <message id="kMapOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="kMapCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kMapPictureFilter">
            <source>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Wszystkie pliki (*)</source>
            <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</translation>
        </message>
        <message id="kMapEdit">
            <source>Edycja mapy</source>
            <translation>Site plan edition</translation>
        </message>
        <message id="kMapPlan">
            <source>Plan</source>
            <translation>Map</translation>
        </message>
        <message id="kMapWebCam">
            <source>WebCam</source>
            <translation>WebCam</translation>
        </message>
        <message id="kMapDoors">
            <source>Przejścia</source>
            <translation>Doors</translation>
        </message>
        <message id="kMapForced">
            <source>Wejście siłowe</source>
            <translation>Forced entry</translation>
        </message>
        <message id="kMapLongOpen">
            <source>Długo otwarte drzwi</source>
            <translation>Long open door</translation>
        </message>
        <message id="kMapUnblocked">
            <source>Przejście odblokowane</source>
            <translation>Door unblocked</translation>
        </message>
        <message id="kMapBlocked">
            <source>Przejście zablokowane</source>
            <translation>Door blocked</translation>
        </message>
        <message id="kMapModuleState">
            <source>Stan modułu</source>
            <translation>Module state</translation>
        </message>
        <message id="kMapPowerState">
            <source>Stan zasilania</source>
            <translation>Power supply state</translation>
        </message>
        <message id="kMapTerminalsState">
            <source>Stan terminali</source>
            <translation>State of keypad/reader</translation>
        </message>
        <message id="kMapUnblock">
            <source>Odblokuj</source>
            <translation>Unblock</translation>
        </message>
        <message id="kMapControl">
            <source>Kontroluj</source>
            <translation>Control</translation>
        </message>
        <message id="kMapPointSettings">
            <source>Ustawienia</source>
            <translation>Settings</translation>
        </message>
        <message id="kMapReverse">
            <source>Odwróć</source>
            <translation>Reverse</translation>
        </message>
        <message id="kMapUserPicture">
            <source>Fotografia użytkownika</source>
            <translation>User picture</translation>
        </message>
        <message id="kMapPlaceModule">
            <source>Umieść na mapie</source>
            <translation>Place on the site plan</translation>
        </message>
        <message id="kMapTranslucency">
            <source>Przezroczystość</source>
            <translation>Translucency</translation>
        </message>
        <message id="kMapRemovePoint">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kMapLinkRefused">
            <source>Odnośnik „%s” nie jest adresem http ani https.</source>
            <translation>The link &quot;%s&quot; is not an http or https address.</translation>
        </message>
        <message id="kMapUnknownModule">
            <source>Moduł spoza konfiguracji</source>
            <translation>Module outside the configuration</translation>
        </message>
        <message id="kMapSignalGroup">
            <source>Sygnalizuj stan modułu</source>
            <translation>Module status signal</translation>
        </message>
        <message id="kMapDoorState">
            <source>Stan przejścia</source>
            <translation>Door state</translation>
        </message>
        <message id="kMapGong">
            <source>Sygnał gongu</source>
            <translation>Gong signal</translation>
        </message>
        <message id="kMapNoLongOpen">
            <source>Nie sygnalizuj długo otwartych drzwi</source>
            <translation>Do not signal a long open door</translation>
        </message>
        <message id="kMapLongAsGong">
            <source>Sygnalizuj jako gong</source>
            <translation>Signal as gong</translation>
        </message>
        <message id="kMapLongAsAlarm">
            <source>Sygnalizuj jako alarm</source>
            <translation>Signal as alarm</translation>
        </message>
        <message id="kMapUnblocking">
            <source>Odblokowanie przejścia</source>
            <translation>Door unblocking</translation>
        </message>
        <message id="kMapsToolSummary">
            <source>mapy obiektu: wypisuje, eksportuje do JSON i importuje z JSON plik map konfiguracji</source>
            <translation>site maps: lists the configuration's map file, exports it to JSON and imports it from JSON</translation>
        </message>
        <message id="kMapsToolNone">
            <source>%s: brak pliku map</source>
            <translation>%s: no map file</translation>
        </message>
        <message id="kMapsToolLine">
            <source>mapa %d „%s”</source>
            <translation>map %d &quot;%s&quot;</translation>
        </message>
        <message id="kMapsToolPoints">
            <source>%d punkt|%d punkty|%d punktów</source>
            <translation>%d point|%d points</translation>
        </message>
        <message id="kMapsToolButtons">
            <source>%d przycisk|%d przyciski|%d przycisków</source>
            <translation>%d button|%d buttons</translation>
        </message>
        <message id="kMapsToolNotMaps">
            <source>%s nie jest plikiem map: %s</source>
            <translation>%s is not a map file: %s</translation>
        </message>
        <message id="kMapsToolImported">
            <source>%s: zapisano %d mapę|%s: zapisano %d mapy|%s: zapisano %d map</source>
            <translation>%s: %d map written|%s: %d maps written</translation>
        </message>
        <message id="kMapsToolBadValue">
            <source>%s: niewłaściwa wartość</source>
            <translation>%s: invalid value</translation>
        </message>
        <message id="kMapsToolNumberTwice">
            <source>%s: numer mapy %d występuje dwa razy</source>
            <translation>%s: map number %d appears twice</translation>
        </message>
        <message id="kMapsToolTooMany">
            <source>%s: za dużo elementów (najwyżej %d)</source>
            <translation>%s: too many elements (at most %d)</translation>
        </message>
        <message id="kMapsToolNoFreeNumber">
            <source>%s: brak wolnego numeru mapy</source>
            <translation>%s: no free map number</translation>
        </message>
    </context>
    <context>
        <name>reports</name>
        <message id="kRepProgressCaption">
            <source>Raport</source>
            <translation>Report</translation>
        </message>
        <message id="kRepAbort">
            <source>Przerwij</source>
            <translation>Abort</translation>
        </message>
        <message id="kRepAccessSystem">
            <source>System kontroli dostępu</source>
            <translation>Access control system</translation>
        </message>
        <message id="kRepSystem">
            <source>System</source>
            <translation>System</translation>
        </message>
        <message id="kRepPrintDate">
            <source>Data wydruku </source>
            <translation>Printout date </translation>
        </message>
        <message id="kRepPage">
            <source>Strona:  </source>
            <translation>Page</translation>
        </message>
        <message id="kRepRowNumber">
            <source>Lp.</source>
            <translation>No.</translation>
        </message>
        <message id="kRepPdfError">
            <source>ERROR: %d-%d</source>
            <translation>ERROR: %d-%d</translation>
        </message>
        <message id="kRepFontMissing">
            <source>Brak czcionki %s (pakiet %s)</source>
            <translation>Font %s missing (package %s)</translation>
        </message>
        <message id="kRepNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <translation>PDF files reader not found in the system</translation>
        </message>
        <message id="kRepCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <translation>Cannot write the file %s</translation>
        </message>
        <message id="kRepFileName">
            <source>Plik: %s</source>
            <translation>File: %s</translation>
        </message>
        <message id="kRepSaved">
            <source>Raport został zapisany do pliku:</source>
            <translation>Report has been saved to file:</translation>
        </message>
        <message id="kRepNothingToExport">
            <source>Brak zdarzeń do eksportu</source>
            <translation>No events to export</translation>
        </message>
        <message id="kRepDataName">
            <source>dane%s.</source>
            <translation>data%s.</translation>
        </message>
        <message id="kRepDataFilter">
            <source>Eksport danych %s</source>
            <translation>Data export %s</translation>
        </message>
        <message id="kRepXlsx">
            <source>Excel (xlsx)</source>
            <translation>Excel (xlsx)</translation>
        </message>
        <message id="kRepSylkCreate">
            <source>Soubor &quot;%s&quot; nelze vytvořit - chyba:
%s</source>
            <translation>The file &quot;%s&quot; cannot be created - error:
%s</translation>
        </message>
        <message id="kRepSylkHeader">
            <source>Nelze zapsat počáteční hodnoty do souboru &quot;%s&quot; - chyba:
%s</source>
            <translation>Cannot write the initial values to the file &quot;%s&quot; - error:
%s</translation>
        </message>
        <message id="kRepSylkCell">
            <source>Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:
%s</source>
            <translation>Error writing a text value to the file %s at row %d and column %d - error:
%s</translation>
        </message>
        <message id="kRepSylkClose">
            <source>Soubor &quot;%s&quot; nelze uzavřít - chyba:
%s</source>
            <translation>The file &quot;%s&quot; cannot be closed - error:
%s</translation>
        </message>
        <message id="kRepSylkZero">
            <source>Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0</source>
            <translation>The values (X,Y) must not reach the value 0</translation>
        </message>
        <message id="kRepWriteFailed">
            <source>Zapis pliku %s nie powiódł się: %s</source>
            <translation>Writing the file %s failed: %s</translation>
        </message>
        <message id="kRepExportStopped">
            <source>Eksport został przerwany</source>
            <translation>The export was interrupted</translation>
        </message>
        <message id="kRepAskArchive">
            <source>Czy chcesz wyeksportować aktualne zdarzenia?</source>
            <translation>Do you want to export the current events?</translation>
        </message>
        <message id="kRepArchiveBusy">
            <source>Eksport zdarzeń już trwa (%s)</source>
            <translation>An event export is already running (%s)</translation>
        </message>
        <message id="kRepArchiveNothing">
            <source>Brak nowych zdarzeń do eksportu</source>
            <translation>No new events to export</translation>
        </message>
        <message id="kRepArchiveWritten">
            <source>Wyeksportowano zdarzeń: %d, pliki:</source>
            <translation>Events exported: %d, files:</translation>
        </message>
        <message id="kRepArchiveFailed">
            <source>Eksport zdarzeń nie powiódł się: %s</source>
            <translation>The event export failed: %s</translation>
        </message>
        <message id="kRepTargetFifo">
            <source>to potok nazwany (FIFO), a nie zwykły plik</source>
            <translation>it is a named pipe (FIFO), not a regular file</translation>
        </message>
        <message id="kRepTargetDevice">
            <source>to urządzenie, a nie zwykły plik</source>
            <translation>it is a device, not a regular file</translation>
        </message>
        <message id="kRepTargetSocket">
            <source>to gniazdo, a nie zwykły plik</source>
            <translation>it is a socket, not a regular file</translation>
        </message>
        <message id="kRepTargetOther">
            <source>to nie jest zwykły plik</source>
            <translation>it is not a regular file</translation>
        </message>
    </context>
    <context>
        <name>lang</name>
        <message id="kLangPolishName">
            <source>Polski (Polish)</source>
            <translation>Polski (Polish)</translation>
        </message>
        <message id="kLangPolishInfo">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <translation>Language version change will be apply after program restart!</translation>
        </message>
        <message id="kLangLeftOut">
            <source>%s: pominięty (%s)</source>
            <translation>%s: left out (%s)</translation>
        </message>
        <message id="kLangWhyEmpty">
            <source>nie wybrano pliku</source>
            <translation>no file chosen</translation>
        </message>
        <message id="kLangWhyNotAFile">
            <source>to nie jest zwykły plik</source>
            <translation>not a regular file</translation>
        </message>
        <message id="kLangWhyMissing">
            <source>brak pliku</source>
            <translation>file missing</translation>
        </message>
        <message id="kLangWhyOutside">
            <source>plik spoza folderu lang</source>
            <translation>file outside the lang folder</translation>
        </message>
        <message id="kLangWhyNotLoading">
            <source>plik nie ładuje się jako biblioteka</source>
            <translation>the file does not load as a library</translation>
        </message>
        <message id="kLangWhyExportMissing">
            <source>brak jednej z funkcji modułu</source>
            <translation>one of the module's functions is missing</translation>
        </message>
        <message id="kLangWhyCodePage">
            <source>nieznana strona kodowa</source>
            <translation>unknown code page</translation>
        </message>
        <message id="kLangWhyBrokenCatalog">
            <source>uszkodzony katalog tekstów</source>
            <translation>damaged text catalog</translation>
        </message>
        <message id="kLangWhyMismatch">
            <source>katalog tekstów niezgodny z funkcjami modułu</source>
            <translation>the text catalog disagrees with the module's functions</translation>
        </message>
        <message id="kLangUnknown">
            <source>Nie ma modułu językowego &quot;%s&quot;</source>
            <translation>There is no language module &quot;%s&quot;</translation>
        </message>
        <message id="kLangCheckFault">
            <source>%s: %s: %s</source>
            <translation>%s: %s: %s</translation>
        </message>
        <message id="kLangCheckOk">
            <source>%s: w porządku</source>
            <translation>%s: in order</translation>
        </message>
        <message id="kLangProblemMissing">
            <source>brak tłumaczenia</source>
            <translation>no translation</translation>
        </message>
        <message id="kLangProblemPlaceholders">
            <source>wstawki inne niż w tekście polskim</source>
            <translation>placeholders other than in the Polish text</translation>
        </message>
        <message id="kLangProblemCodePage">
            <source>znak spoza strony kodowej %u</source>
            <translation>character outside code page %u</translation>
        </message>
        <message id="kLangProblemStored">
            <source>tekst zapisywany w pliku ma znak spoza strony kodowej 1250</source>
            <translation>a text stored in files has a character outside code page 1250</translation>
        </message>
        <message id="kLangChosen">
            <source>Wybrano język %s.</source>
            <translation>Language %s chosen.</translation>
        </message>
        <message id="kLangMissingCount">
            <source>%d brak|%d braki|%d braków</source>
            <translation>%d gap|%d gaps</translation>
        </message>
        <message id="kLangSummary">
            <source>Moduły językowe: lista, sprawdzenie tłumaczeń, braki w tłumaczeniu i wybór języka, w którym program uruchomi się następnym razem.</source>
            <translation>Language modules: list, check of the translations, gaps in a translation and the choice of the language the program starts in next time.</translation>
        </message>
    </context>
    <context>
        <name>sync</name>
        <message id="kSyncNewUser">
            <source>(Nowy)</source>
            <translation>(New)</translation>
        </message>
        <message id="kSyncEditorTitle">
            <source>Dane użytkowników tworzące konflikty</source>
            <translation> Incompatible user data</translation>
        </message>
        <message id="kSyncColId">
            <source>Numer ID</source>
            <translation>No ID</translation>
        </message>
        <message id="kSyncColName">
            <source>Nazwa</source>
            <translation>Name</translation>
        </message>
        <message id="kSyncColCard">
            <source>Karta/pastylka</source>
            <translation>Card/iButton</translation>
        </message>
        <message id="kSyncColCode">
            <source>Kod</source>
            <translation>Code</translation>
        </message>
        <message id="kSyncColSchedule">
            <source>Schemat</source>
            <translation>Schedule</translation>
        </message>
        <message id="kSyncColPresent">
            <source>Obecny</source>
            <translation>Present</translation>
        </message>
        <message id="kSyncOk">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="kSyncCancel">
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message id="kSyncPrevious">
            <source>Poprzedni</source>
            <translation>Previous</translation>
        </message>
        <message id="kSyncNext">
            <source>Następny</source>
            <translation>Next</translation>
        </message>
        <message id="kSyncRemove">
            <source>Usuń</source>
            <translation>Remove</translation>
        </message>
        <message id="kSyncAskRemove">
            <source>Czy usunąć dane użytkownika z tego modułu?</source>
            <translation>Delete user data in module?</translation>
        </message>
        <message id="kSyncAskRemoveProgram">
            <source>Czy usunąć użytkownika również z programu?</source>
            <translation>Remove user from the program too?</translation>
        </message>
        <message id="kSyncAskUpdateProgram">
            <source>Zmieniono dane użytkownika w module.Czy zaktualizować też dane uzytkownika w programie?</source>
            <translation>The user's data were changed in the module.
Update the user's data in the program too?</translation>
        </message>
        <message id="kSyncUserOneKept">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <translation>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </translation>
        </message>
        <message id="kSyncNewWord">
            <source>Nowy</source>
            <translation>New</translation>
        </message>
        <message id="kSyncNoFreeSlot">
            <source>W module nie ma wolnego miejsca dla użytkownika.</source>
            <translation>The module has no free place for the user.</translation>
        </message>
        <message id="kSyncWrongName">
            <source>Wprowadź inna nazwę użytkownika</source>
            <translation>Type other user name</translation>
        </message>
        <message id="kSyncWrongCard">
            <source>Niepoprawny numer karty</source>
            <translation>Wrong card No.</translation>
        </message>
        <message id="kSyncOtherCard">
            <source>Wprowadź inny nr karty</source>
            <translation>Type other card No</translation>
        </message>
        <message id="kSyncCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <translation>Code should be 4 - 12 digits length</translation>
        </message>
        <message id="kSyncOtherCode">
            <source>Wprowadź inny kod</source>
            <translation>Type other code</translation>
        </message>
        <message id="kSyncOtherIdentifier">
            <source>Ten sam użytkownik jest w programie pod innym numerem ID.</source>
            <translation>The same user is in the program under another ID number.</translation>
        </message>
    </context>
    <context>
        <name>tool</name>
        <message id="kToolHelpUsage">
            <source>użycie: vorta &lt;polecenie&gt; [opcje]</source>
            <translation>usage: vorta &lt;command&gt; [options]</translation>
        </message>
        <message id="kToolHelpCommands">
            <source>polecenia:</source>
            <translation>commands:</translation>
        </message>
        <message id="kToolHelpHelp">
            <source>wypisuje polecenia z ich użyciem; „vorta POLECENIE --help” opisuje jedno z nich</source>
            <translation>prints the commands with their usage; &quot;vorta COMMAND --help&quot; describes one of them</translation>
        </message>
        <message id="kToolUsageWord">
            <source>użycie:</source>
            <translation>usage:</translation>
        </message>
        <message id="kToolUnknownCommand">
            <source>nieznane polecenie „%s” (zobacz vorta --help)</source>
            <translation>unknown command &quot;%s&quot; (see vorta --help)</translation>
        </message>
        <message id="kToolUnknownOption">
            <source>nieznana opcja „%s”</source>
            <translation>unknown option &quot;%s&quot;</translation>
        </message>
        <message id="kToolUnknownOrIncomplete">
            <source>nieznana albo niepełna opcja „%s”</source>
            <translation>unknown or incomplete option &quot;%s&quot;</translation>
        </message>
        <message id="kToolNeedsValue">
            <source>%s wymaga wartości</source>
            <translation>%s needs a value</translation>
        </message>
        <message id="kToolModuleRange">
            <source>--module przyjmuje adres 1..255</source>
            <translation>--module takes an address 1..255</translation>
        </message>
        <message id="kToolPortConfigRequired">
            <source>--port i --config są wymagane</source>
            <translation>--port and --config are required</translation>
        </message>
        <message id="kToolNoSuchModule">
            <source>konfiguracja nie ma modułu %d</source>
            <translation>the configuration has no module %d</translation>
        </message>
        <message id="kToolNoModules">
            <source>konfiguracja nie ma żadnego modułu</source>
            <translation>the configuration has no module</translation>
        </message>
        <message id="kToolKeyTooShort">
            <source>klucz musi mieć co najmniej dwa znaki.</source>
            <translation>the key must have at least two characters.</translation>
        </message>
        <message id="kToolSumVersion">
            <source>wypisuje identyfikator i wersję programu</source>
            <translation>prints the program's identifier and version</translation>
        </message>
        <message id="kToolSumPorts">
            <source>wypisuje porty szeregowe komputera z nazwami COM, nazwami by-id i opisami urządzeń USB; zaznacza konwerter USB &lt;--&gt; RS485, który odpowiada, a przy porcie, którego nie można otworzyć, mówi dlaczego</source>
            <translation>prints the computer's serial ports with their COM names, by-id names and USB device descriptions; marks the USB &lt;--&gt; RS485 converter that answers, and says why a port cannot be opened</translation>
        </message>
        <message id="kToolSumScan">
            <source>przeszukuje magistralę i wypisuje każdy moduł, gdy tylko się znajdzie: adres, numer seryjny (8 cyfr szesnastkowych) i system, w którym jest zarejestrowany („-”: ustawienia fabryczne, „?”: nie odczytano); na terminalu pokazuje postęp, na końcu podsumowanie (znalezione, nowe, obce, nieodpowiadające); z --config liczy moduły względem tej konfiguracji; kod wyjścia 0 po pełnym przeszukaniu, 1 gdy port się nie otwiera albo znika</source>
            <translation>searches the bus and prints each module as soon as it is found: address, serial number (8 hexadecimal digits) and the system it is registered in (&quot;-&quot;: factory settings, &quot;?&quot;: not read); shows the progress on a terminal and a summary at the end (found, new, foreign, not answering); with --config counts the modules against that configuration; exit code 0 after a full search, 1 when the port does not open or disappears</translation>
        </message>
        <message id="kToolSumStatus">
            <source>odpytuje moduły przez N sekund (domyślnie 5) i wypisuje ich stan; gdy port zniknie w trakcie, wypisuje ostatni znany stan i kończy kodem 1; gdy żaden moduł nie odpowiedział, kończy kodem 3</source>
            <translation>polls the modules for N seconds (default 5) and prints their state; when the port disappears meanwhile, prints the last known state and ends with code 1; when no module answered, ends with code 3</translation>
        </message>
        <message id="kToolSumSetTime">
            <source>wpisuje czas lokalny komputera do zarejestrowanych modułów, które odpowiadają</source>
            <translation>writes the computer's local time to the registered modules that answer</translation>
        </message>
        <message id="kToolSumDoor">
            <source>włącza (--unblock) albo wyłącza (--end) odblokowanie przejścia jednego modułu</source>
            <translation>switches the passage unblocking of one module on (--unblock) or off (--end)</translation>
        </message>
        <message id="kToolSumConfig">
            <source>tworzy plik konfiguracji (new), zmienia pola jego nagłówka (set), pokazuje go (info) albo przenosi do postaci JSON i z niej (export, import)</source>
            <translation>creates a configuration file (new), changes fields of its header (set), shows it (info) or converts it to and from JSON (export, import)</translation>
        </message>
        <message id="kToolSumRead">
            <source>odczytuje dane modułów i przyjmuje do pliku to, czym różnią się od konfiguracji (opcje i harmonogramy); z --compare-only tylko wypisuje różnice; różnice użytkowników są wypisywane</source>
            <translation>reads the modules' data and takes into the file what differs from the configuration (options and schedules); with --compare-only only prints the differences; user differences are printed</translation>
        </message>
        <message id="kToolSumWrite">
            <source>zapisuje konfigurację do modułów; z --only-changes tylko to, co zmieniono w programie</source>
            <translation>writes the configuration to the modules; with --only-changes only what was changed in the program</translation>
        </message>
        <message id="kToolSumRegister">
            <source>rejestruje moduły magistrali w konfiguracji: fabrycznie nowy moduł jest odczytywany, moduł innego systemu przywracany do ustawień fabrycznych i zapisywany</source>
            <translation>registers the modules of the bus in the configuration: a factory-new module is read, a module of another system is reset to factory settings and written</translation>
        </message>
        <message id="kToolSumEvents">
            <source>list: wypisuje bazę zdarzeń od najnowszych w kolumnach okna zdarzeń (--to obejmuje cały dzień, --filter stosuje zapisany filtr); filters: wypisuje zapisane filtry; export: wypisuje zdarzenia jako jeden obiekt JSON na wiersz w kolejności zapisu; decode: dekoduje jeden 8-bajtowy rekord zdarzenia; download: pobiera nowe zdarzenia modułów do bazy (Ctrl+C zapisuje to, co odczytano); report: zapisuje wybrane zdarzenia jako raport PDF albo eksport CSV, SYLK lub xlsx programu (D: RRRR-MM-DD, today, yesterday albo -N dni; --split N: części po N wierszy); archive: wykonuje eksport archiwalny konfiguracji z ustawieniami programu (--prm: jego instancja); push: wysyła nowe wiersze do centralnego magazynu PostgreSQL (C: conninfo, URI albo service=NAZWA, bez hasła); list --central: wypisuje ten magazyn</source>
            <translation>list: prints the event database newest first in the columns of the events window (--to covers the whole day, --filter applies a saved filter); filters: prints the saved filters; export: prints the events as one JSON object per line in the order stored; decode: decodes one 8-byte event record; download: fetches the modules' new events into the database (Ctrl+C saves what was read); report: writes the chosen events as the program's PDF report or CSV, SYLK or xlsx export (D: YYYY-MM-DD, today, yesterday or -N days; --split N: parts of N rows); archive: runs the configuration's archive export with the program's settings (--prm: its instance); push: sends new rows to the central PostgreSQL store (C: conninfo, URI or service=NAME, no password); list --central: lists that store</translation>
        </message>
        <message id="kToolSumSchedules">
            <source>show: wypisuje harmonogramy dzienne i tygodniowe, wyjątki i harmonogramy wyjątkowe; edit: zmienia je jedną operacją na wywołanie (plik zapisywany z kopią zapasową; odmowa podaje powód i niczego nie zmienia)</source>
            <translation>show: prints the daily and weekly schedules, the exceptions and the exceptional schedules; edit: changes them one operation per call (the file is saved with a backup; a refusal gives the reason and changes nothing)</translation>
        </message>
        <message id="kToolSumUsers">
            <source>list: wypisuje użytkowników z ich rekordami w modułach; add, remove: dodaje albo usuwa jednego; export: zapisuje ich jako CSV; import: importuje plik CSV (podgląd wiersz po wierszu; każdy błąd niczego nie zmienia i kończy kodem 1); sync: przyjmuje do pliku użytkowników dodanych albo zmienionych na klawiaturach modułów; settle: rozstrzyga według kryteriów użytkowników różniących się między modułami a plikiem</source>
            <translation>list: prints the users with their records in the modules; add, remove: adds or removes one; export: writes them as CSV; import: imports a CSV file (preview row by row; any error changes nothing and ends with code 1); sync: takes into the file the users added or changed at the modules' keypads; settle: settles by criteria the users that differ between the modules and the file</translation>
        </message>
        <message id="kToolSumExplain">
            <source>mówi, czy użytkownik przejdzie przez drzwi modułu o danym czasie lokalnym i dlaczego, reguła po regule (kod wyjścia 0: dostęp, 1: brak dostępu, 2: błąd), albo wypisuje, kto przejdzie (--all-users)</source>
            <translation>tells whether a user passes the door of a module at a given local time and why, rule by rule (exit code 0: access, 1: no access, 2: error), or lists who passes (--all-users)</translation>
        </message>
        <message id="kToolReadNoFile">
            <source>Nie można otworzyć pliku konfiguracji %s.</source>
            <translation>Cannot open the configuration file %s.</translation>
        </message>
        <message id="kToolReadWrongKey">
            <source>Pliku konfiguracji %s nie można odczytać: zły klucz albo uszkodzony plik.</source>
            <translation>The configuration file %s cannot be read: wrong key or damaged file.</translation>
        </message>
        <message id="kToolReadVersion">
            <source>Plik konfiguracji %s ma wersję, której ten program nie obsługuje.</source>
            <translation>The configuration file %s has a version this program does not support.</translation>
        </message>
        <message id="kToolReadTooShort">
            <source>Plik %s ma tylko %d bajt, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajty, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajtów, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.</source>
            <translation>The file %s has only %d byte, less than the smallest configuration (%d): it is cut or no configuration file.|The file %s has only %d bytes, less than the smallest configuration (%d): it is cut or no configuration file.</translation>
        </message>
        <message id="kToolReadTruncated">
            <source>Plik konfiguracji %s jest ucięty: ma %d bajt, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajty, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajtów, a jego nagłówek zapowiada %d.</source>
            <translation>The configuration file %s is cut: it has %d byte, and its header announces %d.|The configuration file %s is cut: it has %d bytes, and its header announces %d.</translation>
        </message>
        <message id="kToolReadInvalid">
            <source>Plik %s nie jest poprawnym plikiem konfiguracji (jest uszkodzony albo innego rodzaju).</source>
            <translation>The file %s is no valid configuration file (it is damaged or of another kind).</translation>
        </message>
        <message id="kToolLockSaving">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <translation>The file %s is being saved by another program.</translation>
        </message>
        <message id="kToolLockOpenIn">
            <source>Plik %s jest otwarty w programie %s (proces %d).</source>
            <translation>The file %s is open in the program %s (process %d).</translation>
        </message>
        <message id="kToolLockSavingBy">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %d).</source>
            <translation>The file %s is being saved by the program %s (process %d).</translation>
        </message>
        <message id="kToolSaveNotRegular">
            <source>Nie można zapisać %s: to nie jest zwykły plik.</source>
            <translation>Cannot save %s: it is not a regular file.</translation>
        </message>
        <message id="kToolSaveNoFolder">
            <source>Nie można zapisać %s: jego folder nie istnieje.</source>
            <translation>Cannot save %s: its folder does not exist.</translation>
        </message>
        <message id="kToolSaveLimits">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji.</source>
            <translation>Cannot save %s: the file format cannot hold this configuration.</translation>
        </message>
        <message id="kToolSaveLimitsWhy">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji (%s).</source>
            <translation>Cannot save %s: the file format cannot hold this configuration (%s).</translation>
        </message>
        <message id="kToolSaveVerify">
            <source>Nie można zapisać %s: zapisany plik nie odczytał się jako ta konfiguracja, więc %s pozostał bez zmian.</source>
            <translation>Cannot save %s: the saved file did not read back as this configuration, so %s stayed unchanged.</translation>
        </message>
        <message id="kToolSaveFailed">
            <source>Nie można zapisać %s; pozostał bez zmian.</source>
            <translation>Cannot save %s; it stayed unchanged.</translation>
        </message>
        <message id="kToolSaveLockFile">
            <source>Nie można zapisać %s: nie można utworzyć jego pliku blokady %s.</source>
            <translation>Cannot save %s: its lock file %s cannot be created.</translation>
        </message>
        <message id="kToolModulesList">
            <source>--modules przyjmuje adresy 1..255, np. 1,2,5 albo 1:0A0B0C0D</source>
            <translation>--modules takes addresses 1..255, e.g. 1,2,5 or 1:0A0B0C0D</translation>
        </message>
        <message id="kToolSystemIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--system-id: od 4 do 10 cyfr szesnastkowych, jak w ustawieniach, albo 20 cyfr dla wszystkich dziesięciu bajtów)</source>
            <translation>Enter a valid system identifier! (--system-id: 4 to 10 hexadecimal digits, as in the settings, or 20 digits for all ten bytes)</translation>
        </message>
        <message id="kToolPortRequired">
            <source>--port jest wymagany</source>
            <translation>--port is required</translation>
        </message>
        <message id="kToolConfigOrModules">
            <source>podaj albo --config, albo --modules</source>
            <translation>give either --config or --modules</translation>
        </message>
        <message id="kToolModulesNeedId">
            <source>--modules wymaga --system-id</source>
            <translation>--modules needs --system-id</translation>
        </message>
        <message id="kToolNoModuleToTalkTo">
            <source>nie ma żadnego modułu, z którym można by się połączyć</source>
            <translation>there is no module to talk to</translation>
        </message>
        <message id="kToolScanProgress">
            <source>Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduł|Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduły|Przeszukiwanie: %d z %d (adres %d), znaleziono %d modułów</source>
            <translation>Searching: %d of %d (address %d), %d module found|Searching: %d of %d (address %d), %d modules found</translation>
        </message>
        <message id="kToolScanSilent">
            <source>Moduły konfiguracji, które nie odpowiadają: %s.</source>
            <translation>Modules of the configuration that do not answer: %s.</translation>
        </message>
        <message id="kToolScanNoConverter">
            <source>na porcie %s nie odpowiada żaden moduł, nie odpowiada nawet konwerter</source>
            <translation>no module answers on the port %s, not even the converter</translation>
        </message>
        <message id="kToolScanEmptyBus">
            <source>na porcie %s nie odpowiada żaden moduł; konwerter odpowiada</source>
            <translation>no module answers on the port %s; the converter answers</translation>
        </message>
        <message id="kToolStSecondsRange">
            <source>--seconds przyjmuje 0..3600</source>
            <translation>--seconds takes 0..3600</translation>
        </message>
        <message id="kToolStPortLost">
            <source>port: utracony w trakcie (%s)</source>
            <translation>port: lost meanwhile (%s)</translation>
        </message>
        <message id="kToolStLastKnown">
            <source>ostatni znany stan:</source>
            <translation>last known state:</translation>
        </message>
        <message id="kToolStPortLostSentence">
            <source>port %s zniknął w trakcie (%s); pokazany stan jest ostatnim znanym</source>
            <translation>the port %s disappeared meanwhile (%s); the state shown is the last known one</translation>
        </message>
        <message id="kToolStDeviceGone">
            <source>urządzenie zniknęło</source>
            <translation>the device disappeared</translation>
        </message>
        <message id="kToolStClosedAfterFailures">
            <source>zamknął się po powtarzających się błędach odczytu albo zapisu</source>
            <translation>closed after repeated read or write errors</translation>
        </message>
        <message id="kToolStLabelConverter">
            <source>konwerter</source>
            <translation>converter</translation>
        </message>
        <message id="kToolStAnswers">
            <source>odpowiada</source>
            <translation>answers</translation>
        </message>
        <message id="kToolStNoAnswer">
            <source>nie odpowiada</source>
            <translation>does not answer</translation>
        </message>
        <message id="kToolStModule">
            <source>moduł %d</source>
            <translation>module %d</translation>
        </message>
        <message id="kToolStLabelName">
            <source>nazwa</source>
            <translation>name</translation>
        </message>
        <message id="kToolStLabelLink">
            <source>połączenie</source>
            <translation>link</translation>
        </message>
        <message id="kToolStLinkUp">
            <source>jest</source>
            <translation>up</translation>
        </message>
        <message id="kToolStLinkDown">
            <source>brak</source>
            <translation>none</translation>
        </message>
        <message id="kToolStLabelRegistration">
            <source>rejestracja</source>
            <translation>registration</translation>
        </message>
        <message id="kToolStRegFactory">
            <source>ustawienia fabryczne</source>
            <translation>factory settings</translation>
        </message>
        <message id="kToolStRegForeign">
            <source>inny system</source>
            <translation>another system</translation>
        </message>
        <message id="kToolStRegOwn">
            <source>ten system</source>
            <translation>this system</translation>
        </message>
        <message id="kToolStUnknown">
            <source>nieznana</source>
            <translation>unknown</translation>
        </message>
        <message id="kToolStLabelIdentity">
            <source>tożsamość</source>
            <translation>identity</translation>
        </message>
        <message id="kToolStIdDiffers">
            <source>inny numer seryjny</source>
            <translation>another serial number</translation>
        </message>
        <message id="kToolStIdNoSerial">
            <source>brak zapisanego numeru seryjnego</source>
            <translation>no stored serial number</translation>
        </message>
        <message id="kToolStIdMalformed">
            <source>błędna odpowiedź</source>
            <translation>faulty answer</translation>
        </message>
        <message id="kToolStIdMatches">
            <source>numer seryjny zgodny</source>
            <translation>serial number matches</translation>
        </message>
        <message id="kToolStLabelState">
            <source>stan</source>
            <translation>state</translation>
        </message>
        <message id="kToolStStateNoLink">
            <source>brak komunikacji</source>
            <translation>no communication</translation>
        </message>
        <message id="kToolStStateNotRegistered">
            <source>niezarejestrowany</source>
            <translation>not registered</translation>
        </message>
        <message id="kToolStStateSynchronised">
            <source>zarejestrowany i zsynchronizowany</source>
            <translation>registered and synchronised</translation>
        </message>
        <message id="kToolStStateRegistered">
            <source>zarejestrowany</source>
            <translation>registered</translation>
        </message>
        <message id="kToolStStateNotEvaluated">
            <source>nieoceniony</source>
            <translation>not evaluated</translation>
        </message>
        <message id="kToolStLabelChanges">
            <source>zmiany</source>
            <translation>changes</translation>
        </message>
        <message id="kToolStNone">
            <source>brak</source>
            <translation>none</translation>
        </message>
        <message id="kToolStChgNotAnswered">
            <source>moduł nie odpowiedział</source>
            <translation>the module did not answer</translation>
        </message>
        <message id="kToolStChgNoOwnWrite">
            <source>brak zapisu z tego komputera</source>
            <translation>no write from this computer</translation>
        </message>
        <message id="kToolStChgOtherPc">
            <source>zapis z innego komputera</source>
            <translation>written from another computer</translation>
        </message>
        <message id="kToolStChgPcOptions">
            <source>opcje zmienione w programie</source>
            <translation>options changed in the program</translation>
        </message>
        <message id="kToolStChgPcSchedules">
            <source>harmonogramy zmienione w programie</source>
            <translation>schedules changed in the program</translation>
        </message>
        <message id="kToolStChgPcUsers">
            <source>użytkownicy zmienieni w programie</source>
            <translation>users changed in the program</translation>
        </message>
        <message id="kToolStChgModule">
            <source>dane zmienione w module</source>
            <translation>data changed in the module</translation>
        </message>
        <message id="kToolStChgModuleOptions">
            <source>opcje zmienione w module</source>
            <translation>options changed in the module</translation>
        </message>
        <message id="kToolStChgModuleUsers">
            <source>użytkownicy zmienieni w module</source>
            <translation>users changed in the module</translation>
        </message>
        <message id="kToolStChgModuleCat2">
            <source>kategoria 2 zmieniona w module</source>
            <translation>category 2 changed in the module</translation>
        </message>
        <message id="kToolStChgModuleCat3">
            <source>kategoria 3 zmieniona w module</source>
            <translation>category 3 changed in the module</translation>
        </message>
        <message id="kToolStLabelSummary">
            <source>niezgodności</source>
            <translation>mismatches</translation>
        </message>
        <message id="kToolStSumModule">
            <source>zmiany w module</source>
            <translation>changes in the module</translation>
        </message>
        <message id="kToolStSumOtherPc">
            <source>zmiany z innego komputera</source>
            <translation>changes from another computer</translation>
        </message>
        <message id="kToolStSumCompare">
            <source>porównanie do rozstrzygnięcia</source>
            <translation>comparison to settle</translation>
        </message>
        <message id="kToolStLabelAlarms">
            <source>stany i alarmy</source>
            <translation>states and alarms</translation>
        </message>
        <message id="kToolStLabelFirmware">
            <source>oprogramowanie</source>
            <translation>firmware</translation>
        </message>
        <message id="kToolStLabelNotice">
            <source>uwaga</source>
            <translation>note</translation>
        </message>
        <message id="kToolStLabelModel">
            <source>model</source>
            <translation>model</translation>
        </message>
        <message id="kToolStLabelSupply">
            <source>zasilanie</source>
            <translation>power supply</translation>
        </message>
        <message id="kToolStLabelClock">
            <source>zegar</source>
            <translation>clock</translation>
        </message>
        <message id="kToolStNotRead">
            <source>nie odczytano</source>
            <translation>not read</translation>
        </message>
        <message id="kToolSetTimeNone">
            <source>żaden zarejestrowany moduł nie odpowiada</source>
            <translation>no registered module answers</translation>
        </message>
        <message id="kToolSetTimeNoneAt">
            <source>zarejestrowany moduł %d nie odpowiada</source>
            <translation>the registered module %d does not answer</translation>
        </message>
        <message id="kToolSetTimeSet">
            <source>moduł %d: zegar ustawiony na %s</source>
            <translation>module %d: clock set to %s</translation>
        </message>
        <message id="kToolSetTimeNotSet">
            <source>moduł %d: zegara nie ustawiono</source>
            <translation>module %d: clock not set</translation>
        </message>
        <message id="kToolDoorWhat">
            <source>podaj --module A oraz --unblock albo --end</source>
            <translation>give --module A and --unblock or --end</translation>
        </message>
        <message id="kToolDoorNoModule">
            <source>modułu %d nie ma na liście modułów</source>
            <translation>module %d is not in the module list</translation>
        </message>
        <message id="kToolDoorOnDone">
            <source>moduł %d: włączono odblokowanie przejścia.</source>
            <translation>module %d: passage unblocking switched on.</translation>
        </message>
        <message id="kToolDoorOnFailed">
            <source>moduł %d: nie udało się włączyć odblokowania przejścia.</source>
            <translation>module %d: could not switch the passage unblocking on.</translation>
        </message>
        <message id="kToolDoorOffDone">
            <source>moduł %d: wyłączono odblokowanie przejścia.</source>
            <translation>module %d: passage unblocking switched off.</translation>
        </message>
        <message id="kToolDoorOffFailed">
            <source>moduł %d: nie udało się wyłączyć odblokowania przejścia.</source>
            <translation>module %d: could not switch the passage unblocking off.</translation>
        </message>
        <message id="kToolDoorNowUnblocked">
            <source>Przejście jest odblokowane.</source>
            <translation>The passage is unblocked.</translation>
        </message>
        <message id="kToolDoorNowNotUnblocked">
            <source>Przejście nie jest odblokowane.</source>
            <translation>The passage is not unblocked.</translation>
        </message>
        <message id="kToolUnknownSubcommand">
            <source>nieznane podpolecenie „%s”</source>
            <translation>unknown subcommand &quot;%s&quot;</translation>
        </message>
        <message id="kToolIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--id: od 4 do 10 cyfr szesnastkowych, zapisywanych tak, jak wpisano, wielkimi literami)</source>
            <translation>Enter a valid system identifier! (--id: 4 to 10 hexadecimal digits, stored as typed, in capitals)</translation>
        </message>
        <message id="kToolNameLength">
            <source>nazwa systemu musi mieć od 1 do 64 znaków (--name).</source>
            <translation>the system name must have 1 to 64 characters (--name).</translation>
        </message>
        <message id="kToolDescriptionLength">
            <source>opis może mieć najwyżej 128 znaków.</source>
            <translation>the description may have at most 128 characters.</translation>
        </message>
        <message id="kToolPortNameLength">
            <source>nazwa portu musi mieć od 1 do 5 znaków (na przykład COM3).</source>
            <translation>the port name must have 1 to 5 characters (for example COM3).</translation>
        </message>
        <message id="kToolNotInCodePage">
            <source>„%s” ma znaki, których plik konfiguracji nie może przechować (strona kodowa 1250).</source>
            <translation>&quot;%s&quot; has characters the configuration file cannot hold (code page 1250).</translation>
        </message>
        <message id="kToolIdAsBytes">
            <source>(bajty %s)</source>
            <translation>(bytes %s)</translation>
        </message>
        <message id="kToolIdNoLink">
            <source>uwaga: identyfikator systemu %s nie zaczyna się od czterech liter ani cyfr, więc VortaLight nie otworzy połączenia z tą konfiguracją; popraw go poleceniem „vorta config set %s --id ID”.</source>
            <translation>note: the system identifier %s does not start with four letters or digits, so VortaLight will not open a connection with this configuration; correct it with &quot;vorta config set %s --id ID&quot;.</translation>
        </message>
        <message id="kToolModulesDistinct">
            <source>--modules przyjmuje różne adresy 1..255 rozdzielone przecinkami.</source>
            <translation>--modules takes different addresses 1..255 separated by commas.</translation>
        </message>
        <message id="kToolFileExists">
            <source>%s już istnieje; wybierz inną nazwę.</source>
            <translation>%s already exists; choose another name.</translation>
        </message>
        <message id="kToolModulesCount">
            <source>%d moduł|%d moduły|%d modułów</source>
            <translation>%d module|%d modules</translation>
        </message>
        <message id="kToolUsersCount">
            <source>%d użytkownik|%d użytkowników|%d użytkowników</source>
            <translation>%d user|%d users</translation>
        </message>
        <message id="kToolNothingToSet">
            <source>nie ma nic do zmiany (podaj --id, --name, --description, --port, --alarm-sound, --popup-alarms albo --sound-alarms).</source>
            <translation>nothing to change (give --id, --name, --description, --port, --alarm-sound, --popup-alarms or --sound-alarms).</translation>
        </message>
        <message id="kToolAlarmSoundPath">
            <source>plik dźwięku alarmu musi być ścieżką o najwyżej 255 znakach strony kodowej 1250 (--alarm-sound).</source>
            <translation>the alarm sound file must be a path of at most 255 characters of code page 1250 (--alarm-sound).</translation>
        </message>
        <message id="kToolConfigChanged">
            <source>zmieniono (identyfikator systemu %s)</source>
            <translation>changed (system identifier %s)</translation>
        </message>
        <message id="kToolOutputIsInput">
            <source>plik wyjściowy %s jest plikiem wejściowym polecenia.</source>
            <translation>the output file %s is the command's input file.</translation>
        </message>
        <message id="kToolCannotWrite">
            <source>nie można zapisać %s.</source>
            <translation>cannot write %s.</translation>
        </message>
        <message id="kToolCannotOpen">
            <source>nie można otworzyć %s.</source>
            <translation>cannot open %s.</translation>
        </message>
        <message id="kToolCannotRead">
            <source>nie można odczytać %s.</source>
            <translation>cannot read %s.</translation>
        </message>
        <message id="kToolNotJson">
            <source>%s nie jest poprawnym plikiem JSON (%s).</source>
            <translation>%s is no valid JSON file (%s).</translation>
        </message>
        <message id="kToolNotConfiguration">
            <source>%s nie jest poprawną konfiguracją (%s).</source>
            <translation>%s is no valid configuration (%s).</translation>
        </message>
        <message id="kToolInfoVersion">
            <source>wersja</source>
            <translation>version</translation>
        </message>
        <message id="kToolInfoName">
            <source>nazwa</source>
            <translation>name</translation>
        </message>
        <message id="kToolInfoDescription">
            <source>opis</source>
            <translation>description</translation>
        </message>
        <message id="kToolInfoSystemId">
            <source>identyfikator systemu</source>
            <translation>system identifier</translation>
        </message>
        <message id="kToolInfoPort">
            <source>port</source>
            <translation>port</translation>
        </message>
        <message id="kToolInfoModules">
            <source>moduły</source>
            <translation>modules</translation>
        </message>
        <message id="kToolInfoUsers">
            <source>użytkownicy</source>
            <translation>users</translation>
        </message>
        <message id="kToolInfoUsersValue">
            <source>%d (przypisań obecnych w modułach: %d)</source>
            <translation>%d (assignments present in modules: %d)</translation>
        </message>
        <message id="kToolInfoGroups">
            <source>grupy</source>
            <translation>groups</translation>
        </message>
        <message id="kToolInfoExceptions">
            <source>wyjątki</source>
            <translation>exceptions</translation>
        </message>
        <message id="kToolInfoExtra">
            <source>nadmiarowe bajty</source>
            <translation>surplus bytes</translation>
        </message>
        <message id="kToolInfoExtraValue">
            <source>%d po ostatnim bloku (nieodczytany)|%d po ostatnim bloku (nieodczytane)|%d po ostatnim bloku (nieodczytanych)</source>
            <translation>%d after the last block (not read)|%d after the last block (not read)</translation>
        </message>
        <message id="kToolCaseUser">
            <source>użytkownik %d</source>
            <translation>user %d</translation>
        </message>
        <message id="kToolCaseNewUser">
            <source>użytkownik %d (nowy)</source>
            <translation>user %d (new)</translation>
        </message>
        <message id="kToolCaseSlot">
            <source>w slocie %d</source>
            <translation>in slot %d</translation>
        </message>
        <message id="kToolCaseUnknown">
            <source>nieznany programowi</source>
            <translation>unknown to the program</translation>
        </message>
        <message id="kToolCaseDiffers">
            <source>różni się</source>
            <translation>differs</translation>
        </message>
        <message id="kToolCaseMissing">
            <source>brak w module</source>
            <translation>missing in the module</translation>
        </message>
        <message id="kToolCaseDuplicate">
            <source>powtórzony</source>
            <translation>repeated</translation>
        </message>
        <message id="kToolFieldCard">
            <source>karta</source>
            <translation>card</translation>
        </message>
        <message id="kToolFieldCode">
            <source>kod</source>
            <translation>code</translation>
        </message>
        <message id="kToolFieldName">
            <source>nazwa</source>
            <translation>name</translation>
        </message>
        <message id="kToolFieldIdentifier">
            <source>identyfikator</source>
            <translation>identifier</translation>
        </message>
        <message id="kToolFieldSchedule">
            <source>harmonogram</source>
            <translation>schedule</translation>
        </message>
        <message id="kToolFieldRights">
            <source>uprawnienia</source>
            <translation>rights</translation>
        </message>
        <message id="kToolFieldPresence">
            <source>obecność</source>
            <translation>presence</translation>
        </message>
        <message id="kToolDecisionTaken">
            <source>przyjęty do programu</source>
            <translation>taken into the program</translation>
        </message>
        <message id="kToolDecisionIdGiven">
            <source>nadano identyfikator</source>
            <translation>identifier given</translation>
        </message>
        <message id="kToolDecisionPut">
            <source>zapisany do modułu</source>
            <translation>written to the module</translation>
        </message>
        <message id="kToolDecisionSettled">
            <source>rozstrzygnięty</source>
            <translation>settled</translation>
        </message>
        <message id="kToolDecisionFailed">
            <source>nie powiódł się</source>
            <translation>failed</translation>
        </message>
        <message id="kToolDecisionLeft">
            <source>pozostawiony operatorowi</source>
            <translation>left to the operator</translation>
        </message>
        <message id="kToolDecisionProgramKept">
            <source>zapisano dane programu</source>
            <translation>the program's data written</translation>
        </message>
        <message id="kToolDecisionModuleCode">
            <source>przyjęto kod z modułu</source>
            <translation>code taken from the module</translation>
        </message>
        <message id="kToolAcceptWords">
            <source>--accept przyjmuje presence, card i code rozdzielone przecinkami</source>
            <translation>--accept takes presence, card and code separated by commas</translation>
        </message>
        <message id="kToolKeepWords">
            <source>--keep przyjmuje program albo module</source>
            <translation>--keep takes program or module</translation>
        </message>
        <message id="kToolKindWords">
            <source>--kind przyjmuje options, schedules, users albo all</source>
            <translation>--kind takes options, schedules, users or all</translation>
        </message>
        <message id="kToolPortClosedWhilePolling">
            <source>port szeregowy %s zamknął się podczas odpytywania modułów</source>
            <translation>the serial port %s closed while the modules were polled</translation>
        </message>
        <message id="kToolModuleResult">
            <source>moduł %d: %s</source>
            <translation>module %d: %s</translation>
        </message>
        <message id="kToolModuleLine">
            <source>moduł %d: %s</source>
            <translation>module %d: %s</translation>
        </message>
        <message id="kToolModuleLeftLine">
            <source>moduł %d, pozostaje: %s</source>
            <translation>module %d, remains: %s</translation>
        </message>
        <message id="kToolTakenLine">
            <source>moduł %d, przyjęto do pliku: %s</source>
            <translation>module %d, taken into the file: %s</translation>
        </message>
        <message id="kToolDiffersLine">
            <source>moduł %d, różni się: %s</source>
            <translation>module %d, differs: %s</translation>
        </message>
        <message id="kToolBothSides">
            <source>(program: %s | moduł: %s)</source>
            <translation>(program: %s | module: %s)</translation>
        </message>
        <message id="kToolConfigOrDb">
            <source>podaj albo --config F.kkd, albo --db F.s3db.</source>
            <translation>give either --config F.kkd or --db F.s3db.</translation>
        </message>
        <message id="kToolNoEventDb">
            <source>nie ma bazy zdarzeń %s.</source>
            <translation>there is no event database %s.</translation>
        </message>
        <message id="kToolEventDbNotOpened">
            <source>nie można otworzyć bazy zdarzeń %s.</source>
            <translation>cannot open the event database %s.</translation>
        </message>
        <message id="kToolNoSavedFilter">
            <source>nie ma zapisanego filtra „%s” w %s.</source>
            <translation>there is no saved filter &quot;%s&quot; in %s.</translation>
        </message>
        <message id="kToolFilterSelectsNothing">
            <source>filtr „%s” nie wybiera żadnego rodzaju zdarzeń.</source>
            <translation>the filter &quot;%s&quot; selects no event kind.</translation>
        </message>
        <message id="kToolEventsNotRead">
            <source>nie można odczytać zdarzeń z %s.</source>
            <translation>cannot read the events from %s.</translation>
        </message>
        <message id="kToolAfterRange">
            <source>--after przyjmuje numer wiersza (auto_inc) od 0 w górę</source>
            <translation>--after takes a row number (auto_inc) from 0 up</translation>
        </message>
        <message id="kToolWritingFailed">
            <source>zapis %s nie powiódł się.</source>
            <translation>writing %s failed.</translation>
        </message>
        <message id="kToolEventsWritten">
            <source>Zapisano %d zdarzenie do %s|Zapisano %d zdarzenia do %s|Zapisano %d zdarzeń do %s</source>
            <translation>%d event written to %s|%d events written to %s</translation>
        </message>
        <message id="kToolFiltersNotRead">
            <source>nie można odczytać zapisanych filtrów z %s.</source>
            <translation>cannot read the saved filters from %s.</translation>
        </message>
        <message id="kToolFilterAllKinds">
            <source>wszystkie rodzaje zdarzeń</source>
            <translation>all event kinds</translation>
        </message>
        <message id="kToolFilterNoKind">
            <source>żaden rodzaj zdarzeń</source>
            <translation>no event kind</translation>
        </message>
        <message id="kToolFilterAllBut">
            <source>wszystkie rodzaje zdarzeń oprócz: %s</source>
            <translation>all event kinds except: %s</translation>
        </message>
        <message id="kToolFilterAllModules">
            <source>wszystkie</source>
            <translation>all</translation>
        </message>
        <message id="kToolFilterLine">
            <source>zdarzenia: %s; moduły: %s; użytkownicy: %s</source>
            <translation>events: %s; modules: %s; users: %s</translation>
        </message>
        <message id="kToolDecodeNotUnderstood">
            <source>nie rozumiem „%s” (rekord to 16 cyfr szesnastkowych; --now RRRR-MM-DD)</source>
            <translation>cannot understand &quot;%s&quot; (a record is 16 hexadecimal digits; --now YYYY-MM-DD)</translation>
        </message>
        <message id="kToolDecodeRecord">
            <source>rekord</source>
            <translation>record</translation>
        </message>
        <message id="kToolDecodeFields">
            <source>rodzaj %d (po złożeniu %d), kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <translation>kind %d (combined %d), year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeFieldsUser">
            <source>rodzaj %d (po złożeniu %d) z użytkownikiem, kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <translation>kind %d (combined %d) with a user, year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeTime">
            <source>czas</source>
            <translation>time</translation>
        </message>
        <message id="kToolDecodeOldYear">
            <source>(dawne kodowanie roku)</source>
            <translation>(old year coding)</translation>
        </message>
        <message id="kToolDecodeInvalidDate">
            <source>błędna data (zapisywana jako 0)</source>
            <translation>invalid date (stored as 0)</translation>
        </message>
        <message id="kToolDecodeOrderKey">
            <source>klucz kolejności</source>
            <translation>order key</translation>
        </message>
        <message id="kToolDecodeOrderKeyValue">
            <source>%d (następny klucz modułu, gdy jest większy od jego ostatniego)</source>
            <translation>%d (the module's next key when greater than its last one)</translation>
        </message>
        <message id="kToolDecodeUser">
            <source>użytkownik</source>
            <translation>user</translation>
        </message>
        <message id="kToolDecodeDescription">
            <source>opis</source>
            <translation>description</translation>
        </message>
        <message id="kToolDecodeDetails">
            <source>szczegóły</source>
            <translation>details</translation>
        </message>
        <message id="kToolDecodeNotStored">
            <source>nie zapisywany</source>
            <translation>not stored</translation>
        </message>
        <message id="kToolDecodeDropped">
            <source>program pomija rekordy tego rodzaju</source>
            <translation>the program drops records of this kind</translation>
        </message>
        <message id="kToolSecondsAbove0">
            <source>--seconds przyjmuje liczbę sekund większą od 0</source>
            <translation>--seconds takes a number of seconds above 0</translation>
        </message>
        <message id="kToolToRead">
            <source>%d zdarzenie do odczytu|%d zdarzenia do odczytu|%d zdarzeń do odczytu</source>
            <translation>%d event to read|%d events to read</translation>
        </message>
        <message id="kToolStored">
            <source>zapisano %d zdarzenie|zapisano %d zdarzenia|zapisano %d zdarzeń</source>
            <translation>%d event stored|%d events stored</translation>
        </message>
        <message id="kToolOverwritten">
            <source>%d nieodczytane zdarzenie nadpisane w pamięci modułu|%d nieodczytane zdarzenia nadpisane w pamięci modułu|%d nieodczytanych zdarzeń nadpisanych w pamięci modułu</source>
            <translation>%d unread event overwritten in the module memory|%d unread events overwritten in the module memory</translation>
        </message>
        <message id="kToolEventStoreFailed">
            <source>baza zdarzeń %s nie może zapisać odczytanych zdarzeń: %s; zdarzenia nie zapisane pozostają w modułach do następnego pobrania.</source>
            <translation>the event database %s cannot store the events read: %s; the events not stored stay in the modules until the next download.</translation>
        </message>
        <message id="kToolCentralOnly">
            <source>--central czyta tylko magazyn centralny: bez --config, --db i --filter</source>
            <translation>--central reads only the central store: without --config, --db and --filter</translation>
        </message>
        <message id="kToolSiteNeedsCentral">
            <source>--site należy do --central</source>
            <translation>--site belongs to --central</translation>
        </message>
        <message id="kToolColSite">
            <source>Obiekt</source>
            <translation>Site</translation>
        </message>
        <message id="kToolSumAlarms">
            <source>wypisuje zgłoszone alarmy i stany modułów albo śledzi ich zmiany do Ctrl+C</source>
            <translation>prints the reported alarms and states of the modules or follows their changes until Ctrl+C</translation>
        </message>
        <message id="kToolSumCentral">
            <source>init: tworzy schemat i role centralnego magazynu zdarzeń (jako rola właściciela; ponowne wywołanie niczego nie zmienia)</source>
            <translation>init: creates the schema and roles of the central event store (as the owner role; a repeated call changes nothing)</translation>
        </message>
        <message id="kToolReadToEnd">
            <source>odczytano do końca</source>
            <translation>read to the end</translation>
        </message>
        <message id="kToolNotReadToEnd">
            <source>nie odczytano do końca (%s), zostało %d zdarzenie do odczytu|nie odczytano do końca (%s), zostały %d zdarzenia do odczytu|nie odczytano do końca (%s), zostało %d zdarzeń do odczytu</source>
            <translation>not read to the end (%s), %d event left to read|not read to the end (%s), %d events left to read</translation>
        </message>
        <message id="kToolDlNoAnswer">
            <source>moduł nie odpowiada</source>
            <translation>the module does not answer</translation>
        </message>
        <message id="kToolDlFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <translation>module firmware too old</translation>
        </message>
        <message id="kToolDlNotRegistered">
            <source>moduł nie jest zarejestrowany w tym systemie</source>
            <translation>the module is not registered in this system</translation>
        </message>
        <message id="kToolDlNotStored">
            <source>odczytanych zdarzeń nie zapisano</source>
            <translation>the events read were not stored</translation>
        </message>
        <message id="kToolDlInterrupted">
            <source>przerwano</source>
            <translation>interrupted</translation>
        </message>
        <message id="kToolDlTimeLimit">
            <source>minął czas</source>
            <translation>time is up</translation>
        </message>
        <message id="kToolDlPortClosed">
            <source>port się zamknął</source>
            <translation>the port closed</translation>
        </message>
        <message id="kToolDlNotRead">
            <source>nie odczytano</source>
            <translation>not read</translation>
        </message>
        <message id="kToolIdRange">
            <source>--id przyjmuje identyfikator użytkownika 1..65534</source>
            <translation>--id takes a user identifier 1..65534</translation>
        </message>
        <message id="kToolEncodingWords">
            <source>--encoding przyjmuje utf-8 albo cp1250</source>
            <translation>--encoding takes utf-8 or cp1250</translation>
        </message>
        <message id="kToolRemoveNeedsId">
            <source>remove wymaga --id N</source>
            <translation>remove needs --id N</translation>
        </message>
        <message id="kToolImportNeedsCsv">
            <source>import wymaga pliku CSV</source>
            <translation>import needs a CSV file</translation>
        </message>
        <message id="kToolUserLedger">
            <source>nr ewidencyjny %s</source>
            <translation>ledger no. %s</translation>
        </message>
        <message id="kToolUserCard">
            <source>karta %s</source>
            <translation>card %s</translation>
        </message>
        <message id="kToolUserCode">
            <source>kod: %s</source>
            <translation>code: %s</translation>
        </message>
        <message id="kToolUserGroup">
            <source>grupa %d</source>
            <translation>group %d</translation>
        </message>
        <message id="kToolUserModuleGivenId">
            <source>identyfikator nadany w module %d</source>
            <translation>identifier given in module %d</translation>
        </message>
        <message id="kToolUserDeleted">
            <source>(usunięty, zostanie wycofany z modułów przy zapisie)</source>
            <translation>(deleted, will be withdrawn from the modules at the next write)</translation>
        </message>
        <message id="kToolUserModuleLine">
            <source>moduł %d: %s, stan %s, slot %d, harmonogram %s, uprawnienia %s, limit %s</source>
            <translation>module %d: %s, state %s, slot %d, schedule %s, rights %s, limit %s</translation>
        </message>
        <message id="kToolUserPresent">
            <source>obecny</source>
            <translation>present</translation>
        </message>
        <message id="kToolUserAbsent">
            <source>nieobecny</source>
            <translation>absent</translation>
        </message>
        <message id="kToolUserMustChangeCode">
            <source>(musi zmienić kod)</source>
            <translation>(must change the code)</translation>
        </message>
        <message id="kToolCodeShown">
            <source>ustawiony w programie</source>
            <translation>set in the program</translation>
        </message>
        <message id="kToolCodeCollision">
            <source>taki sam jak u innego użytkownika</source>
            <translation>the same as another user's</translation>
        </message>
        <message id="kToolCodeFromModule">
            <source>nadany w module (program go nie zna)</source>
            <translation>given in the module (the program does not know it)</translation>
        </message>
        <message id="kToolCodeOther">
            <source>stan %d</source>
            <translation>state %d</translation>
        </message>
        <message id="kToolScheduleAlways">
            <source>dostęp</source>
            <translation>access</translation>
        </message>
        <message id="kToolScheduleNever">
            <source>brak dostępu</source>
            <translation>no access</translation>
        </message>
        <message id="kToolScheduleWeekly">
            <source>tygodniowy %d</source>
            <translation>weekly %d</translation>
        </message>
        <message id="kToolSchDailyHeader">
            <source>harmonogramy dzienne (%s):</source>
            <translation>daily schedules (%s):</translation>
        </message>
        <message id="kToolSchWeeklyHeader">
            <source>harmonogramy tygodniowe (%s):</source>
            <translation>weekly schedules (%s):</translation>
        </message>
        <message id="kToolSchExceptionsHeader">
            <source>wyjątki (w kolejności priorytetu):</source>
            <translation>exceptions (in order of priority):</translation>
        </message>
        <message id="kToolSchEveryYear">
            <source>(co roku)</source>
            <translation>(every year)</translation>
        </message>
        <message id="kToolSchNoChange">
            <source>bez zmian</source>
            <translation>no change</translation>
        </message>
        <message id="kToolSchExcDailyHeader">
            <source>wyjątkowe harmonogramy dzienne:</source>
            <translation>exceptional daily schedules:</translation>
        </message>
        <message id="kToolSchGiveYes">
            <source>(podaj --yes, aby usunąć)</source>
            <translation>(give --yes to remove)</translation>
        </message>
        <message id="kToolSchWrongArgs">
            <source>złe argumenty operacji %s</source>
            <translation>wrong arguments of the operation %s</translation>
        </message>
        <message id="kToolSchUnknownOp">
            <source>nieznana operacja „%s”</source>
            <translation>unknown operation &quot;%s&quot;</translation>
        </message>
        <message id="kToolSchNoOp">
            <source>nie podano operacji</source>
            <translation>no operation given</translation>
        </message>
        <message id="kToolSchDailyAdded">
            <source>dodano harmonogram dzienny %d</source>
            <translation>daily schedule %d added</translation>
        </message>
        <message id="kToolSchDailyRemoved">
            <source>usunięto harmonogram dzienny %d</source>
            <translation>daily schedule %d removed</translation>
        </message>
        <message id="kToolSchDailyRenamed">
            <source>zmieniono nazwę harmonogramu dziennego %d</source>
            <translation>daily schedule %d renamed</translation>
        </message>
        <message id="kToolSchFrameAdded">
            <source>dodano ramkę %d harmonogramu dziennego %d</source>
            <translation>frame %d of daily schedule %d added</translation>
        </message>
        <message id="kToolSchFrameSet">
            <source>ustawiono ramkę %d harmonogramu dziennego %d</source>
            <translation>frame %d of daily schedule %d set</translation>
        </message>
        <message id="kToolSchFrameRemoved">
            <source>usunięto ramkę %d harmonogramu dziennego %d</source>
            <translation>frame %d of daily schedule %d removed</translation>
        </message>
        <message id="kToolSchWeeklyAdded">
            <source>dodano harmonogram tygodniowy %d</source>
            <translation>weekly schedule %d added</translation>
        </message>
        <message id="kToolSchWeeklyRemoved">
            <source>usunięto harmonogram tygodniowy %d</source>
            <translation>weekly schedule %d removed</translation>
        </message>
        <message id="kToolSchWeeklyRenamed">
            <source>zmieniono nazwę harmonogramu tygodniowego %d</source>
            <translation>weekly schedule %d renamed</translation>
        </message>
        <message id="kToolSchWeeklySet">
            <source>ustawiono harmonogram tygodniowy %d</source>
            <translation>weekly schedule %d set</translation>
        </message>
        <message id="kToolSchExceptionAdded">
            <source>dodano wyjątek %d</source>
            <translation>exception %d added</translation>
        </message>
        <message id="kToolSchExceptionChanged">
            <source>zmieniono wyjątek %d</source>
            <translation>exception %d changed</translation>
        </message>
        <message id="kToolSchExceptionRemoved">
            <source>usunięto wyjątek %d</source>
            <translation>exception %d removed</translation>
        </message>
        <message id="kToolSchExceptionMoved">
            <source>przeniesiono wyjątek %d na pozycję %d</source>
            <translation>exception %d moved to position %d</translation>
        </message>
        <message id="kToolSchExceptionValueSet">
            <source>ustawiono wartość harmonogramu tygodniowego %d w wyjątku %d</source>
            <translation>value of weekly schedule %d set in exception %d</translation>
        </message>
        <message id="kToolSchExcDailyAdded">
            <source>dodano wyjątkowy harmonogram dzienny %d</source>
            <translation>exceptional daily schedule %d added</translation>
        </message>
        <message id="kToolSchExcDailyRemoved">
            <source>usunięto wyjątkowy harmonogram dzienny %d</source>
            <translation>exceptional daily schedule %d removed</translation>
        </message>
        <message id="kToolSchExcDailyRenamed">
            <source>zmieniono nazwę wyjątkowego harmonogramu dziennego %d</source>
            <translation>exceptional daily schedule %d renamed</translation>
        </message>
        <message id="kToolSchExcFrameAdded">
            <source>dodano ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <translation>frame %d of exceptional daily schedule %d added</translation>
        </message>
        <message id="kToolSchExcFrameSet">
            <source>ustawiono ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <translation>frame %d of exceptional daily schedule %d set</translation>
        </message>
        <message id="kToolSchExcFrameRemoved">
            <source>usunięto ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <translation>frame %d of exceptional daily schedule %d removed</translation>
        </message>
        <message id="kToolSchUserAssigned">
            <source>przypisano harmonogram użytkownikowi %d</source>
            <translation>schedule assigned to user %d</translation>
        </message>
        <message id="kToolSchGroupAssigned">
            <source>przypisano harmonogram grupie %d</source>
            <translation>schedule assigned to group %d</translation>
        </message>
        <message id="kToolExpNobody">
            <source>nikt nie przejdzie</source>
            <translation>nobody passes</translation>
        </message>
        <message id="kToolExpVerdict">
            <source>werdykt</source>
            <translation>verdict</translation>
        </message>
        <message id="kToolRuleModule">
            <source>moduł</source>
            <translation>module</translation>
        </message>
        <message id="kToolRuleUser">
            <source>użytkownik</source>
            <translation>user</translation>
        </message>
        <message id="kToolRuleDoor">
            <source>przejście</source>
            <translation>passage</translation>
        </message>
        <message id="kToolRuleRecord">
            <source>rekord</source>
            <translation>record</translation>
        </message>
        <message id="kToolRuleState">
            <source>stan</source>
            <translation>state</translation>
        </message>
        <message id="kToolRuleGroup">
            <source>grupa</source>
            <translation>group</translation>
        </message>
        <message id="kToolRuleLimit">
            <source>limit</source>
            <translation>limit</translation>
        </message>
        <message id="kToolRuleWeekly">
            <source>harmonogram tygodniowy</source>
            <translation>weekly schedule</translation>
        </message>
        <message id="kToolRuleException">
            <source>wyjątek</source>
            <translation>exception</translation>
        </message>
        <message id="kToolRuleDay">
            <source>dzień</source>
            <translation>day</translation>
        </message>
        <message id="kToolRuleFrame">
            <source>ramka</source>
            <translation>frame</translation>
        </message>
        <message id="kToolReportOneFormat">
            <source>podaj jedną z opcji --pdf, --csv, --slk i --xlsx.</source>
            <translation>give one of the options --pdf, --csv, --slk and --xlsx.</translation>
        </message>
        <message id="kToolReportCannotWrite">
            <source>nie można zapisać %s (%s).</source>
            <translation>cannot write %s (%s).</translation>
        </message>
        <message id="kToolReportNothing">
            <source>brak zdarzeń do raportu: nie zapisano pliku</source>
            <translation>no events for the report: no file written</translation>
        </message>
        <message id="kToolReportRows">
            <source>%d zdarzenie|%d zdarzenia|%d zdarzeń</source>
            <translation>%d event|%d events</translation>
        </message>
        <message id="kToolReportPages">
            <source>na %d stronie|na %d stronach|na %d stronach</source>
            <translation>on %d page|on %d pages</translation>
        </message>
        <message id="kToolArchiveNeedsConfig">
            <source>podaj --config F.kkd (archiwizacja działa według jej ustawień).</source>
            <translation>give --config F.kkd (the archive follows its settings).</translation>
        </message>
        <message id="kToolArchiveBusy">
            <source>zdarzenia z %s archiwizuje teraz %s.</source>
            <translation>the events of %s are being archived by %s now.</translation>
        </message>
        <message id="kToolAnotherProgram">
            <source>inny program</source>
            <translation>another program</translation>
        </message>
        <message id="kToolProgramProcess">
            <source>%s (proces %d)</source>
            <translation>%s (process %d)</translation>
        </message>
        <message id="kToolArchiveFailed">
            <source>archiwizacja do %s nie powiodła się (%s); nie pozostawiono pliku, a następna archiwizacja zacznie od tego samego zdarzenia.</source>
            <translation>archiving to %s failed (%s); no file was left, and the next archive starts from the same event.</translation>
        </message>
        <message id="kToolArchiveNothing">
            <source>brak nowych zdarzeń: nie zapisano pliku</source>
            <translation>no new events: no file written</translation>
        </message>
        <message id="kToolArchiveRows">
            <source>zarchiwizowano %d zdarzenie|zarchiwizowano %d zdarzenia|zarchiwizowano %d zdarzeń</source>
            <translation>%d event archived|%d events archived</translation>
        </message>
        <message id="kToolSaveReadOnly">
            <source>Nie można zapisać %s: plik jest tylko do odczytu, więc pozostawiono go bez zmian.</source>
            <translation>Cannot save %s: the file is read-only, so it was left unchanged.</translation>
        </message>
        <message id="kToolNoBackup">
            <source>uwaga: nie udało się zrobić kopii zapasowej %s w %s (%s).</source>
            <translation>note: could not make a backup of %s in %s (%s).</translation>
        </message>
        <message id="kToolEventDbLocked">
            <source>baza zdarzeń %s jest zablokowana przez %s.</source>
            <translation>the event database %s is locked by %s.</translation>
        </message>
        <message id="kToolOutputIsReadInput">
            <source>Nie można zapisać %s: to plik, który to polecenie czyta, więc pozostawiono go bez zmian.</source>
            <translation>Cannot save %s: it is the file this command reads, so it was left unchanged.</translation>
        </message>
        <message id="kToolOutputLoop">
            <source>Nie można zapisać %s: nie da się dojść do pliku (pętla dowiązań symbolicznych).</source>
            <translation>Cannot save %s: the file cannot be reached (a loop of symbolic links).</translation>
        </message>
        <message id="kToolStNoModuleAnswered">
            <source>żaden moduł nie odpowiedział</source>
            <translation>no module answered</translation>
        </message>
        <message id="kToolCentralPassword">
            <source>tekst połączenia zawiera hasło; trzymaj je w ~/.pgpass albo użyj certyfikatu klienta.</source>
            <translation>the connection text holds a password; keep it in ~/.pgpass or use a client certificate.</translation>
        </message>
        <message id="kToolCentralNoConnect">
            <source>nie można połączyć się z magazynem centralnym: %s</source>
            <translation>cannot connect to the central store: %s</translation>
        </message>
        <message id="kToolCentralNeeded">
            <source>podaj magazyn centralny: --central C.</source>
            <translation>give the central store with --central C.</translation>
        </message>
        <message id="kToolCentralCreated">
            <source>utworzono magazyn centralny w wersji %s z rolami vorta_site i vorta_report</source>
            <translation>the central store created, version %s, with the roles vorta_site and vorta_report</translation>
        </message>
        <message id="kToolCentralPresent">
            <source>magazyn centralny w wersji %s już istnieje (role vorta_site i vorta_report)</source>
            <translation>the central store of version %s is present already (roles vorta_site and vorta_report)</translation>
        </message>
        <message id="kToolCentralOtherVersion">
            <source>magazyn centralny ma wersję %s, a ten program tworzy wersję %s; niczego nie zmieniono.</source>
            <translation>the central store holds version %s and this program creates version %s; nothing was changed.</translation>
        </message>
        <message id="kToolPushBatchRange">
            <source>--batch przyjmuje liczbę wierszy 1..100000</source>
            <translation>--batch takes a number of rows 1..100000</translation>
        </message>
        <message id="kToolPushRetryRange">
            <source>--retry-for przyjmuje liczbę sekund 0..604800</source>
            <translation>--retry-for takes a number of seconds 0..604800</translation>
        </message>
        <message id="kToolPushLine">
            <source>obiekt %s, źródło %s: wysłane: %d, wstawione: %d, powtórzone: %d, naprawione: %d, znacznik: %d z najnowszego %d</source>
            <translation>site %s, source %s: sent: %d, inserted: %d, repeated: %d, repaired: %d, mark: %d of the newest %d</translation>
        </message>
        <message id="kToolPushDiverged">
            <source>%s; wyślij ją jako nowe źródło z --new-source (jej zdarzenia programu zostaną wysłane ponownie).</source>
            <translation>%s; push it as a new source with --new-source (its program events will be sent again).</translation>
        </message>
        <message id="kToolPushInterrupted">
            <source>przerwano; wysyłaną partię wycofano.</source>
            <translation>interrupted; the batch in progress was rolled back.</translation>
        </message>
        <message id="kToolPushLocalFailed">
            <source>nie można odczytać ani zapisać bazy zdarzeń %s.</source>
            <translation>the event database %s cannot be read or written.</translation>
        </message>
        <message id="kToolAlarmsSecondsRange">
            <source>--seconds przyjmuje 0..86400</source>
            <translation>--seconds takes 0..86400</translation>
        </message>
        <message id="kToolAlarmsPortLost">
            <source>port %s zniknął w trakcie działania</source>
            <translation>the port %s was lost during the run</translation>
        </message>
        <message id="kToolAlarmsModule">
            <source>moduł %d %s</source>
            <translation>module %d %s</translation>
        </message>
        <message id="kToolAlarmsEntry">
            <source>wiersz %d %s: stan %d, %s, %s</source>
            <translation>row %d %s: state %d, %s, %s</translation>
        </message>
        <message id="kToolAlarmsActive">
            <source>aktywny</source>
            <translation>active</translation>
        </message>
        <message id="kToolAlarmsInactive">
            <source>nieaktywny</source>
            <translation>inactive</translation>
        </message>
        <message id="kToolAlarmsKindState">
            <source>stan</source>
            <translation>state</translation>
        </message>
        <message id="kToolAlarmsKindAlarm">
            <source>alarm</source>
            <translation>alarm</translation>
        </message>
        <message id="kToolAlarmsKindNone">
            <source>brak</source>
            <translation>none</translation>
        </message>
        <message id="kToolAlarmsSounds">
            <source>z dźwiękiem</source>
            <translation>with sound</translation>
        </message>
        <message id="kToolOnOffWords">
            <source>%s przyjmuje on albo off</source>
            <translation>%s takes on or off</translation>
        </message>
        <message id="kToolNotWritten">
            <source>nie zapisano</source>
            <translation>not written</translation>
        </message>
        <message id="kSimUsage">
            <source>użycie: vorta-sim [opcje]
  --module SPEC       moduł: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (można powtarzać; domyślnie: 1)
  --modules FILE      jedna SPEC w wierszu (# zaczyna komentarz)
  --pace              nie szybciej niż łącze szeregowe (3840 bajtów/s przy 38400 bodów)
  --baud N            prędkość dla --pace (domyślnie 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   błędy w odpowiedziach
                      (P 0..100 procent, N 0..64 bajtów, MS 0..60000, seed 0..4294967295)
  --control PATH      gniazdo sterujące (domyślnie w $XDG_RUNTIME_DIR albo /tmp: vorta-sim-PID.sock)
  --no-alias          bez dowiązania COMn w folderze portów
  --send PATH LINE    wysyła jeden wiersz sterujący do działającego symulatora i wypisuje odpowiedź
wiersze sterujące to m.in.: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (zmiana na klawiaturze modułu), converter reader on|off, userops A [clear] (odebrane operacje
  na użytkownikach: operacja:identyfikator) (zobacz docs/PROTOCOL.md)</source>
            <translation>usage: vorta-sim [options]
  --module SPEC       module: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (may be repeated; default: 1)
  --modules FILE      one SPEC a line (# starts a comment)
  --pace              no faster than the serial line (3840 bytes/s at 38400 baud)
  --baud N            speed for --pace (default 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   faults in the answers
                      (P 0..100 per cent, N 0..64 bytes, MS 0..60000, seed 0..4294967295)
  --control PATH      control socket (default in $XDG_RUNTIME_DIR or /tmp: vorta-sim-PID.sock)
  --no-alias          no COMn link in the ports folder
  --send PATH LINE    sends one control line to a running simulator and prints the answer
control lines include: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (a change on the module's keypad), converter reader on|off, userops A [clear] (user operations
  received: operation:identifier) (see docs/PROTOCOL.md)</translation>
        </message>
        <message id="kSimCannotRead">
            <source>nie można odczytać %s</source>
            <translation>cannot read %s</translation>
        </message>
        <message id="kSimBaudRange">
            <source>--baud przyjmuje prędkość 50..4000000</source>
            <translation>--baud takes a speed 50..4000000</translation>
        </message>
        <message id="kSimNeedsValue">
            <source>%s wymaga wartości</source>
            <translation>%s needs a value</translation>
        </message>
        <message id="kSimBadArgument">
            <source>nieznana albo niepełna opcja „%s”</source>
            <translation>unknown or incomplete option &quot;%s&quot;</translation>
        </message>
        <message id="kSimModuleTwice">
            <source>moduł %d podano dwa razy</source>
            <translation>module %d is given twice</translation>
        </message>
        <message id="kSimFragmentWords">
            <source>fragment przyjmuje on albo off, a nie „%s”</source>
            <translation>fragment takes on or off, not &quot;%s&quot;</translation>
        </message>
        <message id="kSimFaultRange">
            <source>%s przyjmuje %s 0..%s, a nie „%s”</source>
            <translation>%s takes %s 0..%s, not &quot;%s&quot;</translation>
        </message>
        <message id="kSimNoFault">
            <source>nie ma błędu „%s” (drop, corrupt, noise, fragment, delay, seed)</source>
            <translation>no fault &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</translation>
        </message>
        <message id="kSimPercentage">
            <source>procent</source>
            <translation>a percentage</translation>
        </message>
        <message id="kSimByteCount">
            <source>liczbę bajtów</source>
            <translation>a byte count</translation>
        </message>
        <message id="kSimMilliseconds">
            <source>milisekundy</source>
            <translation>milliseconds</translation>
        </message>
        <message id="kSimNumber">
            <source>liczbę</source>
            <translation>a number</translation>
        </message>
        <message id="kSimNoPty">
            <source>nie można otworzyć pseudoterminala</source>
            <translation>cannot open a pseudo-terminal</translation>
        </message>
        <message id="kSimPtyName">
            <source>nie można ustalić nazwy pseudoterminala</source>
            <translation>cannot name the pseudo-terminal</translation>
        </message>
        <message id="kSimCannotOpen">
            <source>nie można otworzyć %s</source>
            <translation>cannot open %s</translation>
        </message>
        <message id="kSimNoPipe">
            <source>nie można utworzyć potoku</source>
            <translation>cannot create a pipe</translation>
        </message>
        <message id="kSimSocketPathLong">
            <source>ścieżka gniazda sterującego jest za długa</source>
            <translation>the control socket path is too long</translation>
        </message>
        <message id="kSimCannotListen">
            <source>nie można nasłuchiwać na %s</source>
            <translation>cannot listen on %s</translation>
        </message>
        <message id="kSimBadAddress">
            <source>zły adres modułu „%s” (1..255)</source>
            <translation>bad module address &quot;%s&quot; (1..255)</translation>
        </message>
        <message id="kSimBadEventCount">
            <source>zła liczba zdarzeń „%s”</source>
            <translation>bad event count &quot;%s&quot;</translation>
        </message>
        <message id="kSimBadModuleOption">
            <source>zła opcja modułu „%s”</source>
            <translation>bad module option &quot;%s&quot;</translation>
        </message>
    </context>
</TS>
