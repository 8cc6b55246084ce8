<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl">
    <context>
        <name>module</name>
        <message id="langSKROT">
            <source>PL</source>
            <translation>FR</translation>
        </message>
        <message id="langNAZWA">
            <source>Polski (Polish)</source>
            <translation>French</translation>
        </message>
        <message id="infoMSG">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <translation>Changements de version de langue seront pris en considération après avoir mis en marche de nouveau le programme!</translation>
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
            <translation type="unfinished"></translation>
        </message>
        <message id="kMenuFile">
            <source>Plik</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNew">
            <source>Nowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOpen">
            <source>Otwórz</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSave">
            <source>Zapisz</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSaveAs">
            <source>Zapisz jako...</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgramAccess">
            <source>Dostęp do programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kChangePassword">
            <source>Zmiana hasła</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgramUsers">
            <source>Użytkownicy programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDataKey">
            <source>Klucz kodowania danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kClose">
            <source>Zamknij</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExit">
            <source>Wyjście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kMenuModules">
            <source>Moduły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kModulesList">
            <source>Lista modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kMenuUsers">
            <source>Użytkownicy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsersList">
            <source>Lista użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kMenuEvents">
            <source>Zdarzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEventsList">
            <source>Lista zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kMenuSettings">
            <source>Ustawienia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSystemSettings">
            <source>Ustawienia systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchedules">
            <source>Harmonogramy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kReadAll">
            <source>Odczyt</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWriteAll">
            <source>Zapis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kMenuOther">
            <source>Inne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSetTimeAll">
            <source>Ustawić czas we wszystkich modułach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSitePlans">
            <source>Mapy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPresenceReport">
            <source>Raport obecności</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPresenceControl">
            <source>Kontrola obecności</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kMenuHelp">
            <source>Pomoc</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHelp">
            <source>Pomoc</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAbout">
            <source>O programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLicence">
            <source>Licencja...</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLicenceTitle">
            <source>Licencja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDocumentMissing">
            <source>Nie można otworzyć pliku %s. Dokumenty programu są instalowane razem z nim.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNotAvailableYet">
            <source>Ta funkcja nie jest jeszcze dostępna w tej wersji programu.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kShowIdentifier">
            <source>Pokaż</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintSave">
            <source>Zapis danych do pliku konfiguracyjnego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintModules">
            <source>Struktura konfiguracji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintUsers">
            <source>Lista użytkowników i grupy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintEvents">
            <source>Lista zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintPort">
            <source>Włączenie/wyłączenie portu RS</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintStatusPath">
            <source>Położenie pliku konfiguracyjengo</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintRx">
            <source>Sygnalizacja poprawnej komunikacji z urządzeniem</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintSchedules">
            <source>Harmonogramy dostępu użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintWriteAll">
            <source>Zapis wszystkich danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHintReadAll">
            <source>Odczyt wszystkich danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskReadAll">
            <source>Czy odczytać dane ze wszystkich modułów ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskNotSynchronised">
            <source>Dane systemu nie są synchronizowane!Zapis z włączoną funkcją &quot;Zapisz tylko zmiany&quot; jest niemożlwyCzy zapisać wszystkie dane do modułu?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskWriteAll">
            <source>Czy zapisać dane do wszystkich modułów ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSetTimeTitle">
            <source>Polecenie ustawienia nowego czasu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAboutText">
            <source> Konfigurator modułów kontrolera przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kVersionLabel">
            <source>Wersja </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUnsupportedFirmware">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOldFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFileFilter">
            <source>Plik konfiguracyjny (*.kkd)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSaveFilter">
            <source>Zapis pliku konfiguracyjnego (*.kkd)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSaveAsTitle">
            <source>Zapis nowego pliku konfugiracyjnego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFileVersion">
            <source>Program nie obsługuje tej wersji plików!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFileInvalid">
            <source>Niepoprawny plik konfiguracyjny %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskOverwrite">
            <source>Ten plik (%s) już istnieje.Czy nadpisać ten plik?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskSaveChanges">
            <source>Dane do pliku konfiguracyjnego nie zostały zapisaneCzy zapisać dane do pliku?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskQuit">
            <source>Czy zakończyć działanie programu?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskQuitNotUploaded">
            <source>Dane nie zostały zapisane do modułów.Czy zakończyć działanie programu?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCancel">
            <source>Anuluj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLogin">
            <source>Login</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPassword">
            <source>Hasło</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgramPassword">
            <source>Hasło programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEnterProgramPassword">
            <source>Wprowadź hasło programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFileKeyTitle">
            <source>Ten plik posiada inny klucz kodowania danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCode">
            <source>Kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUserPasswordChange">
            <source>Zmiana hasła użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNewPassword">
            <source>Nowe hasło</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepeatPassword">
            <source>Powtórz hasło</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKeyChange">
            <source>Zmiana klucza kodowania danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kIncorrectPassword">
            <source>Niepoprawne hasło programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPasswordTooShort">
            <source>Hasło musi posiadać min 5 znaków</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPasswordsDiffer">
            <source>Hasło musi być identyczne w obu polach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPasswordChanged">
            <source>Zmieniono hasło użytkownika </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKeyChanged">
            <source>Zmieniono klucz kodowania plików</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColNo">
            <source>Lp.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColUserName">
            <source>Nazwa użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUserAuthority">
            <source>Uprawnienia użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kServiceRights">
            <source>Uprawnienia serwisowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAccessTo">
            <source>Dostęp do :</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRightModuleState">
            <source>Stan modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kConfigFile">
            <source>Plik konfiguracyjny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLoginTooShort">
            <source>Login musi posiadać min. 5 znaków</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFileRequired">
            <source>Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPageInformation">
            <source>Informacje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPageCommunication">
            <source>Komunikacja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPageEvents">
            <source>Zdarzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPageInfoInput">
            <source>wejście informacyjne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPageOther">
            <source>Inne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPageLanguages">
            <source>Wersje językowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDescription">
            <source>Opis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRsPort">
            <source>Numer portu RS</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSystemId">
            <source>Identyfikator systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExportFolder">
            <source>Katalog eksportu danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDefaultFolder">
            <source>Katalog domyślny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEventsReadout">
            <source>Odczyt zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLinesInFile">
            <source>Ilość linii w pliku eksportu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAutoExport">
            <source>Automatyczny eksport zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExportFormat">
            <source>Eksportuj dane w formacie:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCsv">
            <source>  CSV</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExcel">
            <source>  Excel</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExportScope">
            <source>Zakres eksportu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAllEvents">
            <source>Wszystkie zdarzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNewEvents">
            <source>Nowe zdarzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEveryDay">
            <source>Codziennie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDayOfWeek">
            <source>Dzień tygodnia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEveryMonth">
            <source>Każdego miesiąca :</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAtTime">
            <source>O godzinie:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kInterval">
            <source>Interwał [gg]:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kInfoInputDefinition">
            <source>Definicja zdarzeń z wejść informacyjnych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kInformationN">
            <source>Informacja %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSaveOnlyChanges">
            <source>Zapisz tylko zmiany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsersSync">
            <source>Synchronizacja użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kTimePattern">
            <source>Wzorzec czasu (PC-&gt;Vorta-C2)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUniqueLedger">
            <source>Unikalny nr księgowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kClearHistory">
            <source>Kasuj historię otwartych plików kongifuracyjnych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kApply">
            <source>Zastosuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAvailableLanguages">
            <source>Dostępne wersje językowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kIncorrectValue">
            <source>Niepoprawna wartość!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kChooseFolder">
            <source>Dokonaj wyboru katalogu:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskCreateFolder">
            <source>Podany katalog nie istnieje. Czy utworzyć katalog?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEnterValidId">
            <source>Wpisz prawidłowy identyfikator systemu!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskChangeId">
            <source>Uwaga! Brak łączności z niektórymi modułami.Zmiana identyfikatora teraz spowoduje konieczność rejestracji modułów po ponownym uzyskaniu połączenia.Czy zmienić identyfikator?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kIdNotChanged">
            <source>Identyfikator nie został zmieniony</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLoadingData">
            <source>Trwa ładowanie danych ...</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kMonday">
            <source>Poniedziałek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kTuesday">
            <source>Wtorek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWednesday">
            <source>Środa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kThursday">
            <source>Czwartek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFriday">
            <source>Piątek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSaturday">
            <source>Sobota</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSunday">
            <source>Niedziela</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColoursTitle">
            <source>Ustawienie kolorów zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEventType">
            <source>Typ zdarzeń: </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUseColours">
            <source>Użyj kolorów zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourGlobalBg">
            <source>Kolor tła listy zdarzeń globalnych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourModuleBg">
            <source>Kolor tła listy zdarzeń z wybranego modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourAlarms">
            <source>Alarmowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourGranted">
            <source>Udzielenie dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourDenied">
            <source>Odmowa dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourSystem">
            <source>Systemowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourTampers">
            <source>Sabotaże</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourModuleParams">
            <source>Modyfikacja parametrów modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourUserParams">
            <source>Modyfikacja parametrów użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kColourProgram">
            <source>Zdarzenia programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNewConfigTitle">
            <source>Nowy plik konfiguracyjny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSystemName">
            <source>Nazwa systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSystemDescription">
            <source>Opis systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNewModules">
            <source>Nowe moduły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFind">
            <source>Wyszukaj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskReplaceFile">
            <source>Plik z danymi o tej nazwie już istnieje!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskReplaceFile2">
            <source>Czy zastąpić plik konfiguracyjny ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStop">
            <source>Stop</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kBusTitle">
            <source>Komunikacja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kQuality">
            <source>Jakość łączności [%]</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kErrors">
            <source>Ilość błędów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kClear">
            <source>Kasuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSystemIdentifierJob">
            <source>Identyfikator systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDataComparison">
            <source>Porównanie danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFileSaveFailed">
            <source>Nie udało się zapisać pliku %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFileOpenFailed">
            <source>Nie można otworzyć pliku %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAccessFileFailed">
            <source>Nie udało się zapisać pliku dostępu do programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNoConverterPorts">
            <source>Brak portów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLinkClosedByIdentifier">
            <source>Połączenie z modułami zostało zamknięte: identyfikator systemu &quot;%s&quot; nie zaczyna się od czterech liter lub cyfr. Wpisz prawidłowy identyfikator systemu w ustawieniach (zakładka Komunikacja).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kConfigOpenElsewhere">
            <source>Plik %s jest otwarty w programie %s (proces %s).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kConfigSavedElsewhere">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %s).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kConfigLockedUnknown">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFieldCharacterUnfit">
            <source>%s: znaku &quot;%s&quot; nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej Windows-1250)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFieldTooLong">
            <source>%s: tekst dłuższy niż %d znaków</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kBackupNotMade">
            <source>Plik %s zapisano, ale kopii zapasowej nie udało się utworzyć w %s (%s).</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>link</name>
        <message id="kConverterName">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kReaderA">
            <source>A</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kReaderB">
            <source>B</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortOpenError">
            <source>Błąd otwarcia portu </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kScanTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kScanCount">
            <source>Liczba wykrytych modułów:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kScanPortLost">
            <source>Port %s zamknął się w trakcie wyszukiwania (przy adresie %d).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortNotChosen">
            <source>Nie wybrano portu.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortNoAlias">
            <source>Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortNoDevice">
            <source>Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortJoinGroup">
            <source>Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortNoPermission">
            <source>Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev programu (70-vortalight.rules) i podłącz konwerter ponownie.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortBusyBy">
            <source>Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj ponownie.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortBusy">
            <source>Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortNotSerial">
            <source>%s nie jest portem szeregowym.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPortOpenFailed">
            <source>Urządzenie %s nie daje się otworzyć: %s.</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>controller</name>
        <message id="kModuleOfAddress">
            <source>Moduł o adresie %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kModuleDescription">
            <source>Opis modułu kontrolera przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNotSupportedModules">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUpdateFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOmitted">
            <source>Pominięto</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDataEditMode">
            <source>Tryb edycji danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kListModel1">
            <source>%s  VORTA-C2   %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kListModel2">
            <source>%s  VORTA-C2W   %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kListModel3">
            <source>%s  VORTA-C2-P   %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kListModel4">
            <source>%s  VORTA-C2W-P   %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFirmwareTooOldLine">
            <source>Oprogramowanie modułu (%s) jest za stare do tej operacji; zaktualizuj je do wersji %s lub nowszej</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>structure</name>
        <message id="kJobReadOptions">
            <source>Odczyt opcji </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobReadSchedules">
            <source>Odczyt harmonogramów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobReadUsers">
            <source>Odczyt użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobReadAll">
            <source>Odczyt wszystkich danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobReadStart">
            <source>Rozpoczęcie odczytu danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobReadEnd">
            <source>Zakończenie odczytu danych.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobWriteOptions">
            <source>Zapis opcji </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobWriteSchedules">
            <source>Zapis harmonogramów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobWriteUsers">
            <source>Zapis użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobWriteAll">
            <source>Zapis wszystkich danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobSynchronise">
            <source>Synchronizacja danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobWriteStart">
            <source>Rozpoczęcie zapisu danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobWriteEnd">
            <source>Zakończenie zapisu danych.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobSchedulesWord">
            <source>Harmonogramy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobRegisterAll">
            <source>Rejestracja wszystkich modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeWritten">
            <source>zapisano</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeRead">
            <source>odczytano</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeNothingToSave">
            <source>brak zmian do zapisania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeAlreadyRegistered">
            <source>już zarejestrowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeInStep">
            <source>zgodny z programem</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeSkipped">
            <source>pominięty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeNotRegistered">
            <source>niezarejestrowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeNoAnswer">
            <source>brak odpowiedzi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeEditMode">
            <source>w trybie edycji danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeFailed">
            <source>błąd transmisji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeInterrupted">
            <source>przerwano</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutcomeFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobRegisterOne">
            <source>Rejestracja modułu %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobRegisterStart">
            <source>Rozpoczęcie procedury rejestracji modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobRegisterEnd">
            <source>Zakończenie procedury rejestracji modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobNoLink">
            <source>Brak komunikacji z modułem</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobWriteError">
            <source>Błąd zapisu danych do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobNothingToWrite">
            <source>Nie ma nic do zapisu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kJobInterrupted">
            <source>Proces przerwany przez użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatOutputs">
            <source>Wyjścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatInputs">
            <source>Wejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatDoor">
            <source>Przejście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatOptions">
            <source>Opcje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatLcd">
            <source>LCD</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatKeypad">
            <source>Sposób dostępu z terminala</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatDst">
            <source>Czas letni/zimowy:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCatTransmission">
            <source>Format transmisji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRowDaily">
            <source>Sch. dzienny </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRowWeekly">
            <source>Schem. tyg. </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRowException">
            <source>Wyjątek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCompareTitle">
            <source>Porównanie danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLackOfSync">
            <source>Brak synchronizacji danych!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kOutOfStepHint">
            <source>Dane tych modułów różnią się od danych programu: „Komparacja” porównuje je. Zdarzenia są pobierane bez przerwy.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUserConflictRow">
            <source>Użytk.    %00000.5d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgressAbort">
            <source>Przerwij</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgressTracking">
            <source>Śledzenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgressColModule">
            <source>Moduł</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgressColState">
            <source>Stan procesu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kProgressOk">
            <source>OK</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAutoAccept">
            <source>Automatycznie akceptuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAutoPresence">
            <source>Obecność w kontrolerze</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAutoCard">
            <source>Kartę/pastylkę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAutoCode">
            <source>Kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNoneChosen">
            <source>Nie wybrano żadnej opcji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSearchTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSearchFoundCount">
            <source>Liczba wykrytych modułów:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSearchAbort">
            <source>Przerwij</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSearchCancel">
            <source>Anuluj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSearchSummary">
            <source>Znaleziono modułów: %d (nowe: %d, z tego systemu: %d, obce: %d); nie odpowiada: %d.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSearchSummaryNoSystem">
            <source>Znaleziono modułów: %d (nowe: %d, zarejestrowane w systemie: %d); nie odpowiada: %d.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructTitle">
            <source>Lista modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructColNo">
            <source>Lp.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructColAddress">
            <source>Adres</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructColName">
            <source>Nazwa modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintNoLink">
            <source>Brak komunikacji z modułem</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintDifferentData">
            <source>Różne dane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintPcOptions">
            <source>Zmieniono opcje w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructModuleTime">
            <source>Czas modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructInvalidAddress">
            <source>Niepoprawny adres urządzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructAddressTaken">
            <source>Urządzenie o podanym adresie już istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructAskRemove">
            <source>Czy chcesz usunąć urządzenie?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructAskRead">
            <source>Czy odczytać opcje z modułu ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructPortError">
            <source>Błąd otwarcia portu </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructAskAddress">
            <source>Podaj adres dla nowego urządzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintPcSchedules">
            <source>Zmieniono harmonogramy w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintPcUsers">
            <source>Zmieniono dane użytkowników w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintModuleOptions">
            <source>Zmieniono opcje modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintModuleUsers">
            <source>Zmieniono dane użytkowników modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructHintLastConnection">
            <source>Ostanie połączenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kStructAskWrite">
            <source>Czy zapisać opcje do modułu ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActAdd">
            <source>Dodaj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActAddHint">
            <source>Dodanie nowego modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActRemove">
            <source>Usuń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActReadHint">
            <source>Odczyt opcji z wybranego modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActWriteHint">
            <source>Zapis opcji do wybranego modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActCopy">
            <source>Kopiuj moduł</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActRegister">
            <source>Rejestruj moduł</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActRegisterAll">
            <source>Rejestruj wszystkie moduły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActSearchHint">
            <source>Szukanie nowych modułów kontroli dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActSetClock">
            <source>Ustaw czas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActSetClockHint">
            <source>Przesłanie do modułu czasu z programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActUnblock">
            <source>Odblokuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActControl">
            <source>Kontroluj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActDefaults">
            <source>Opcje domyślne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActDefaultsHint">
            <source>Ustawienie wartości domyślnych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActEventsHint">
            <source>Zdarzenia z wybranego modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActModuleStateHint">
            <source>Stany alarmowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kActComparison">
            <source>Komparacja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCopyFrom">
            <source>Kopiowanie parametrów z urządzenia %s do:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCopyAskExisting">
            <source>Urządzenie o podanym adresie już istniejeCzy zmienić parametry tego urządzenia?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegAskFactory">
            <source>Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.Czy dodać go do systemu?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegAskForeign">
            <source>Wykryty moduł należy do innej konfiguracji.Czy ustawić wartości domyślne i dodać go do obecnej struktury?Ustawienie wartości domyślnych spowoduje utratę danych zapisanych w module.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegAskSerialDiffers">
            <source>Moduł o takim adresie jest już zarejestrowany!Jeśli chcesz zastąpić zainstalowany już moduł wykrytym urządzeniem muszą w nim zostać ustawione wartości domyślne.Czy ustawić wartości domyślne i dodać wykryty moduł?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegAskNotRegistered">
            <source>Ten moduł nie jest jeszcze zarejestrowanyCzy dokonać jego rejestracji?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAskDefaults">
            <source>Czy chcesz ustawić parametry domyślne?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegAllWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegAllAsk">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDoorAskOff">
            <source>Czy na pewno wyłączyć odblokowanie przejścia?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDoorAskOn">
            <source>Czy na pewno włączyć odblokowanie przejścia?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kFirmwareDiffers">
            <source>Różne wersje oprogramowania modułów!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLoadingModules">
            <source>Trwa ładowanie danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kVoltage">
            <source>Napięcie %s V DC</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCardReader">
            <source>Czytnik kart</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLastWriteDone">
            <source> %s wykonano zapis danych do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLastReadDone">
            <source> %s wykonano odczyt danych z modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpOptionsPanel">
            <source>Porównanie opcji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpSchedulesPanel">
            <source>Porównanie harmonogramów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpUsersPanel">
            <source>Porównanie danych użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpColProgram">
            <source>Dane programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpColDiff">
            <source>&lt;&gt;</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpColModule">
            <source>Dane modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpDetails">
            <source>Szczegóły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpToProgram">
            <source>Do programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpToModule">
            <source>Do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpAllToProgram">
            <source>Wszystkie do programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCmpAllToModule">
            <source>Wszystkie do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNonSyncRefresh">
            <source>Odśwież</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNonSyncCompare">
            <source>Komparacja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kNonSyncColAddress">
            <source>Adr.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterModuleAsk">
            <source>Czy zarejestrować moduł %s?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterYes">
            <source>Tak</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterYesToAll">
            <source>Tak na wszystkie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterSkip">
            <source>Pomiń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterNo">
            <source>Nie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterAskAll">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRegisterSkipped">
            <source>Pominięto rejestrację modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTabGeneral">
            <source>Ogólne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTabOutputs">
            <source>Wyjścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTabDoor">
            <source>Przejście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTabAdditional">
            <source>Dodatkowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTabLcd">
            <source>LCD</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTabSummer">
            <source>Czas letni</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelDescription">
            <source>Opis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputs">
            <source>Wejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputN">
            <source>Wejście %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelNormallyOpen">
            <source>NO</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelNormallyClosed">
            <source>NC</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSensitivity">
            <source>Czułość</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelOutputN">
            <source>Wyjście %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelOutputTime">
            <source>Czas działania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSeconds">
            <source>sekundy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelMinutes">
            <source>minuty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelPolarity">
            <source>Odwrócona polaryzacja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTriggerFirst">
            <source>Wejście siłowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger1">
            <source>Zbyt długo otwarte drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger2">
            <source>Skanowanie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger3">
            <source>Brak obecności terminala</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger4">
            <source>Stan drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger5">
            <source>Sygnał dzwonka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger6">
            <source>Brak zasilania AC</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger7">
            <source>Niski stan akumulatora</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger8">
            <source>Otwarte drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger9">
            <source>Sabotaż</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger10">
            <source>Dostęp z terminala A</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTrigger11">
            <source>Dostęp z terminala B</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelAccessTime">
            <source>Czas dostępu [s]</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelDoorOpenTime">
            <source>Maksymalny czas otwarcia drzwi [s]</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelRelayOffOpening">
            <source>Wyłącz przekaźnik po otwarciu drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelRelayOffClosing">
            <source>Wyłącz przekaźnik po zamknięciu drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelUnblocking">
            <source>Odblokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelBlocking">
            <source>Zablokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelByTime">
            <source>Czas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelBySchedule">
            <source>Harmonogram</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelStart">
            <source>Początek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelEnd">
            <source>Koniec</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelDoorStatusControl">
            <source>Kontrola czujnika otwarcia drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelUnauthorisedEvent">
            <source>Zdarzenie przy otwarciu bez autoryzacji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelUnauthorisedAlarm">
            <source>Alarm przy otwarciu bez autoryzacji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelAntiScanner">
            <source>Antyskaner</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelPresenceA">
            <source>Kontrola obecności terminala A</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelPresenceB">
            <source>Kontrola obecności terminala B</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelAntiPassback">
            <source>Anti-passback</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelEventOnly">
            <source>Tylko zdarzenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelDailyReset">
            <source>Codzienne kasowanie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimePattern">
            <source>Wzorzec czasu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimePatternTaken">
            <source>Opcja jest już załączona w module o adresie </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimePatternAsk">
            <source>Czy wyłączyć tę opcję w innych modułach?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelAcLossDelay">
            <source>Opóźnienie zgłoszenia braku zasilania AC [min]</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelClockCorrection">
            <source>Korekcja zegara [s]</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelOnDutyPassage">
            <source>Przejście dyżurne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelNameOnLcd">
            <source>Nazwa użytkownika na LCD</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelNameOnSecondLcd">
            <source>Nazwa użytkownika na drugim LCD</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormat">
            <source>Format czasu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormatFirst">
            <source>gg:mm</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormat1">
            <source>gg:mm:ss</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormat2">
            <source>dd mmm rr, gg:mm</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormat3">
            <source>dd mmm, gg:mm:ss</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormat4">
            <source>dd.mm.rr, gg:mm</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormat5">
            <source>dd.mm.rrrr, gg:mm</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTimeFormat6">
            <source>DoW dd mmm, gg:mm</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelBacklightA">
            <source>Podświetlenie A</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelBacklightB">
            <source>Podświetlenie B</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelBacklightFirst">
            <source>Wyłączone</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelBacklight1">
            <source>Auto</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelBacklight2">
            <source>Stałe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelKeypad">
            <source>Dostęp z klawiatury</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelKeypadFirst">
            <source>Karta lub kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelKeypad1">
            <source>Tylko karta</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelKeypad2">
            <source>Tylko kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelKeypad3">
            <source>Karta i kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTransmission">
            <source>Format transmisji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTerminalA">
            <source>Terminal A</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelTerminalB">
            <source>Terminal B</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelFormatFirst">
            <source>EM Marin</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelFormat1">
            <source>Wiegand 26 bit</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelFormat2">
            <source>Dallas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSummerMode">
            <source>Tryb</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSummerModeFirst">
            <source>Bez korekty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSummerMode1">
            <source>Według zasad UE</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSummerMode2">
            <source>O jedną godzinę według dat</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSummerMode3">
            <source>O dwie godziny według dat</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSummerStart">
            <source>Początek (dd.mm)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelSummerEnd">
            <source>Koniec (dd.mm)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputItemFormat">
            <source>%00.2d:%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputTypeFirst">
            <source>Niewykorzystane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType1">
            <source>Czujnik otwarcia drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType2">
            <source>Przycisk otwarcia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType3">
            <source>Odblokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType4">
            <source>Zablokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType5">
            <source>Czujnik śluzy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType6">
            <source>Pożar - odblokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType7">
            <source>Alarm - zablokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType8">
            <source>Sygnał dzwonka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType9">
            <source>Informacja 1</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType10">
            <source>Informacja 2</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType11">
            <source>Informacja 3</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelInputType12">
            <source>Informacja 4</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelAdditional">
            <source>Opcje dodatkowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelWeekly">
            <source>Harmonogram tygodniowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPanelWeeklyItem">
            <source>%d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCompareOptionN">
            <source>Opcja %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCompareByteN">
            <source>Bajt %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCompareSeconds">
            <source>s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kCompareMinutes">
            <source>min</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>users</name>
        <message id="kUsrAdministrator">
            <source>Administrator</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrDefaultModuleName">
            <source>Użytk.    %00000.5d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrLimitReached">
            <source>Nie można dodać użytkownika.Przekroczono limit użytkowników.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrNewGroupName">
            <source>Nowa grupa </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrAlreadyExists">
            <source>W systemie już istnieje użytkownik %s%s!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSaveData">
            <source>Czy zapisać dane?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrWarning">
            <source>Uwaga!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvNoHeader">
            <source>Plik nie zawiera wiersza nagłówka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvUnknownColumn">
            <source>Nieznana kolumna &quot;%s&quot;</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvDuplicateColumn">
            <source>Kolumna &quot;%s&quot; występuje dwa razy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvTooManyCells">
            <source>Więcej komórek niż kolumn nagłówka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvNotUtf8">
            <source>Tekst nie jest w kodowaniu UTF-8</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvBadId">
            <source>Niepoprawny identyfikator &quot;%s&quot; (1-65534)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvIdRepeated">
            <source>Użytkownik %d występuje we wcześniejszym wierszu %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvMixedSeparators">
            <source>Wiersz rozdzielony znakiem &quot;%s&quot;, a nagłówek znakiem &quot;%s&quot;</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvCardFormat">
            <source>Niepoprawny numer karty &quot;%s&quot; (10 cyfr szesnastkowych, &quot;*&quot; przed pastylką)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvCardHeld">
            <source>Karta %s należy już do użytkownika %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvCardEarlier">
            <source>Karta %s występuje we wcześniejszym wierszu %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvCodeHeld">
            <source>Kod należy już do użytkownika %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvCodeEarlier">
            <source>Kod występuje we wcześniejszym wierszu %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvNameHeld">
            <source>Nazwa &quot;%s&quot; należy już do użytkownika %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvNameEarlier">
            <source>Nazwa &quot;%s&quot; występuje we wcześniejszym wierszu %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvUnknownModule">
            <source>Nieznany moduł &quot;%s&quot;</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvUnknownGroup">
            <source>Nieznana grupa &quot;%s&quot;</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvUnknownSchedule">
            <source>Nieznany schemat tygodniowy &quot;%s&quot;</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvBadRights">
            <source>Niepoprawne uprawnienia &quot;%s&quot; (litery A, P, K)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvBadLimit">
            <source>Niepoprawny limit wejść &quot;%s&quot; (0-254 lub &quot;-&quot;)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvAdminFixed">
            <source>Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvListFull">
            <source>Przekroczono limit użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvEmptyName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvUnclosedQuote">
            <source>Niezamknięty cudzysłów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvAdminGroup">
            <source>Użytkownik 00001 nie może należeć do grupy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliRemoved">
            <source>Użytkownik %d usunięty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliWithdrawn">
            <source>Użytkownik %d zostanie usunięty z modułów przy zapisie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliAdminKept">
            <source>Użytkownika 00001 nie można usunąć</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliNoUser">
            <source>Brak użytkownika %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliAdded">
            <source>Dodano użytkownika %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliImportRefused">
            <source>Import przerwany: %d błędny wiersz, plik nie został zmieniony|Import przerwany: %d błędne wiersze, plik nie został zmieniony|Import przerwany: %d błędnych wierszy, plik nie został zmieniony</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliImported">
            <source>Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliDryRun">
            <source>Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvLineAdd">
            <source>wiersz %d: dodanie użytkownika %d%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvLineUpdate">
            <source>wiersz %d: zmiana użytkownika %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvLineUnchanged">
            <source>wiersz %d: użytkownik %d bez zmian</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvLineError">
            <source>wiersz %d: błąd: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliIdTaken">
            <source>Użytkownik %d już istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvLedgerHeld">
            <source>Nr księgowy %s należy już do użytkownika %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCsvLedgerEarlier">
            <source>Nr księgowy %s występuje we wcześniejszym wierszu %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdTitle">
            <source>Czytanie karty/pastylki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdSourceCard">
            <source>Wprowadź nr karty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdSourceIButton">
            <source>Wprowadź nr pastylki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdSourceConverter">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdHelpStart">
            <source>Wybierz czytnik i naciśnij klawisz Odczyt</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdPresent">
            <source>Przyłóż kartę/pastylkę do czytnika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdNoReader">
            <source>Brak czytnika kart</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdTimePresent">
            <source>Upłynął czas na przyłożenie karty/pastylki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdCardTaken">
            <source>Karta już jest obecna w systemie Użytkownik :%s id:%00000.5d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdRemoveCard">
            <source>Cofnij kartę </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdRemoveIButton">
            <source>Cofnij pastylkę </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdTimeRemove">
            <source>Upłynął czas na cofnięcie karty/pastylki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdAgainIButton">
            <source>Przyłóż pastylkę ponownie %s %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdAgainCard">
            <source>Przyłóż kartę ponownie %s %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdToDallas">
            <source>do czytnika Dallas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdToHead">
            <source>do głowicy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdToTerminal">
            <source>do terminala</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdToWiegand">
            <source>do czytnika Wiegand</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdCardOk">
            <source>Karta może być dodana</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdIButtonOk">
            <source>Pastylka może być dodana</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdOtherCard">
            <source>Przyłożono inną kartę/pastylkę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdUnknownCard">
            <source>Nieznana karta</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdUnknownIButton">
            <source>Nieznana pastylka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdRead">
            <source>Odczyt</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdCancel">
            <source>Anuluj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdConfirm">
            <source>Zatwierdź</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdRepeat">
            <source>Powtórz</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdSilent">
            <source>Moduł %d nie odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdJobRunning">
            <source>Odczyt niemożliwy: trwa przesyłanie danych do modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdEmptyId">
            <source>Identyfikator złożony z samych 00 lub FF nie jest kartą</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdLinkBusy">
            <source>Port jest używany przez inne okno</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdPortClosed">
            <source>Port nie jest otwarty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdConverterSilent">
            <source>Konwerter USB &lt;--&gt; RS485 nie odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdSource">
            <source>Czytnik</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRdIdentifier">
            <source>Identyfikator</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhAddHint">
            <source>Dodanie fotografii użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhDeleteHint">
            <source>Usunięcie fotografii użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhFileError">
            <source>Błąd otwarcia pliku graficznego!Plik uszkodzony lub nieobługiwany format.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhCameraTitle">
            <source>Fotografia użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhNoCamera">
            <source>Nie można uruchomić kamery!Sprawdź połączenia kablowe i zainstalowane sterowniki urządzenia.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhVideoSettings">
            <source>Ustawienia wideo</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhCameraSettings">
            <source>Ustawienia kamery</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhScaling">
            <source>Skalowanie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhTakePhoto">
            <source>Zrób fotografię</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhCropping">
            <source>Kadrowanie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhOk">
            <source>OK</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhCancel">
            <source>Anuluj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhApply">
            <source>Zastosuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhPathTooLong">
            <source>Ścieżka pliku fotografii jest dłuższa niż 255 bajtów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhPathCodePage">
            <source>Ścieżka pliku fotografii zawiera znaki spoza strony kodowej</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhFilterJpeg">
            <source>JPEG Image File (*.jpg)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhFilterBmp">
            <source>Bitmaps (*.bmp)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhOpenFilter">
            <source>Obrazy (*.jpg *.jpeg *.bmp *.png)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kPhCameraHint">
            <source>Fotografia z kamery</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncTitle">
            <source>Synchronizacja użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncStart">
            <source>Odczyt użytkowników zmienionych w modułach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncSummary">
            <source>%s: odczytano %d, dodano %d, zmieniono %d, bez zmian %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncSkipped">
            <source>%s: pominięto %d użytkowników: przekroczono limit użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncReadError">
            <source>%s: błąd odczytu użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncRenumberError">
            <source>%s: nie wysłano nowego numeru użytkownika %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncEraseError">
            <source>%s: nie skasowano mapy zmienionych użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncCancelled">
            <source>%s: synchronizacja przerwana, nic nie dołączono</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncEnd">
            <source>Koniec synchronizacji użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncWriteQueued">
            <source>Zmienieni użytkownicy zostaną zapisani do pozostałych modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrSyncRenumbered">
            <source>%s: użytkownik %s otrzymał numer %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCreateStopped">
            <source>Utworzono %d z %d użytkowników: przekroczono limit użytkowników.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCreateDefaults">
            <source>Opcje domyślne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrStateSynced">
            <source>zsynchronizowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrStateToAdd">
            <source>do dodania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrStateEdit">
            <source>edycja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrStateToRemove">
            <source>do usunięcia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrStateWithdrawn">
            <source>wycofany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrStateOther">
            <source>stan %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliSyncSaved">
            <source>Zapisano plik konfiguracji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliSyncNoModule">
            <source>Brak modułu %d w konfiguracji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUsrCliSyncWriting">
            <source>Zapis użytkowników do pozostałych modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfCaption">
            <source>Użytkownicy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAll">
            <source>Wszyscy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfNoGroup">
            <source>Nieprzypisani do grup</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfGroups">
            <source>Grupy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfFilter">
            <source>Filtr</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfTitleAll">
            <source>Wszyscy użytkownicy systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfTitleNoGroup">
            <source>Użytkownicy z indywidualnymi parametrami</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfTitleGroups">
            <source>Grupy użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfTitleGroup">
            <source>Parametry grupy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfTitleUser">
            <source>Dane użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfTitleFilter">
            <source>Filtr użytkowników systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfUsersNumber">
            <source>Liczba użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfTabModules">
            <source>Moduły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfSurname">
            <source>Nazwisko</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfFirstName">
            <source>Imię</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfName">
            <source>Nazwa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintSurname">
            <source>Nazwisko użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintFirstName">
            <source>Imię użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintName">
            <source>Nazwa użytkownika (umieszczana w module)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfId">
            <source>ID użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfLedger">
            <source>Nr księgowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfDescription">
            <source>Opis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHasCard">
            <source>Użytkownik posiada kartę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHasIButton">
            <source>Użytkownik posiada pastylkę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfNoCard">
            <source>Użytkownik nie ma karty/pastylki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfCode">
            <source>Kod użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfShowCode">
            <source>Pokaż</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfGroup">
            <source>Grupa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfIndividual">
            <source>Parametry indywidualne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfGroupButton">
            <source>Grupuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfMustChange">
            <source>Konieczność zmiany kodu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfApply">
            <source>Zastosuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfMustChangeLabel">
            <source>Użytkownik musi zmienić kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfColAddress">
            <source>Adres</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfColPresent">
            <source>Obecny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfColSchedule">
            <source>Schemat</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfColLimit">
            <source>Limit wejść</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfColStatus">
            <source>Status</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintAddress">
            <source>Adres modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintPresent">
            <source>Użytkownik posiada/nie posiada uprawnienia dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintModuleName">
            <source>Nazwa modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintSchedule">
            <source>Schemat tygodniowy przypisany do użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintA">
            <source>Użytkownik posiada/nie posiada uprawnienia administratora</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintP">
            <source>Użytkownik posiada/nie posiada uprawnienia przełączania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintK">
            <source>Użytkownik posiada/nie posiada uprawnienia zmiany kodu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintLimit">
            <source>Maksymalna ilość wejść</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAccess">
            <source>Dostęp</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfNoAccess">
            <source>Brak dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfLimitOff">
            <source>Wyłączony</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfLimitEnd">
            <source>Wyłączenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfStateToAdd">
            <source>do dodania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfStateEdit">
            <source>edycja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfStateToRemove">
            <source>do usunięcia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAddGroup">
            <source>Dodaj grupę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfGroupUsers">
            <source>Grupuj użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfRemoveGroup">
            <source>Usuń grupę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAskRemoveGroup">
            <source>Czy na pewno chcesz usunąć grupę?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAddUser">
            <source>Dodaj użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfRemoveUser">
            <source>Usuń użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfSearch">
            <source>Szukaj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfRead">
            <source>Odczyt</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintRead">
            <source>Odczyt użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAskRead">
            <source>Czy odczytać dane użytkowników z modułów ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfWrite">
            <source>Zapis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintWrite">
            <source>Zapis użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAskWrite">
            <source>Czy zapisać dane użytkowników do modułów ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfReport">
            <source>Raport</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintReport">
            <source>Raport o użytkownikach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfEnableAll">
            <source>Włącz we wszystkich modułach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfDisableAll">
            <source>Wyłącz we wszystkich modułach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfBadName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfBadCode">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfCodeTaken">
            <source>Podany kod jest już w systemie!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfLedgerTaken">
            <source>Wprowadzony nr księgowy już istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAskRemoveCard">
            <source>Czy usunąć kartę użytkownikowi %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAskRemoveIButton">
            <source>Czy usunąć pastylkę użytkownikowi %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAdminFixed">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfCardInIButtonModule">
            <source>Uwaga! Użytkownik posiada kartę a w module jest wybrana pastylka Dallas.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfIButtonInCardModule">
            <source>Uwaga! Użytkownik posiada pastylkę Dallas a w module jest wybrana karta.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAskDeleteUser">
            <source>Czy na pewno chcesz usunąć użytkownika %s?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAskDeleteUsers">
            <source>Czy na pewno chcesz usunąć zaznaczonych użytkowników?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfWait">
            <source>Czekaj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfFilterTitle">
            <source>Filtrowanie, szukanie użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintFilterName">
            <source>Filtrowanie wg nazwy użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintFilterId">
            <source>Filtrowanie wg nr ID</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAllModules">
            <source>We wszystkich modułach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintCardSearch">
            <source>Szukanie użytkownika na podstawie karty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfHintCloseFilter">
            <source>Wyłączenie filtru</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfRemarks">
            <source>Uwagi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfBadGroupName">
            <source>Wprowadź poprawną nazwę grupy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfReportParams">
            <source>Parametry raportu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfSortIdAsc">
            <source>Sortuj wg ID rosnąco</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfSortIdDesc">
            <source>Sortuj wg ID malejąco</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfSortNameAsc">
            <source>Sortuj wg nazwy rosnąco</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfSortNameDesc">
            <source>Sortuj wg nazwy malejąco</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfAddCard">
            <source>Dodaj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfRemoveCard">
            <source>Usuń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfPhoto">
            <source>Zdjęcie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfReadCard">
            <source>Odczyt karty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfSystem">
            <source>System</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfNameComma">
            <source>Nazwisko, Imię</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfCardOrIButton">
            <source>Karta/pastylka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfModuleList">
            <source>Lista modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfProgramPassword">
            <source>Hasło programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfBadProgramPassword">
            <source>Niepoprawne hasło programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfReportCreating">
            <source>Tworzenie raportu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUfReportFailed">
            <source>Nie można utworzyć raportu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcTitle">
            <source>Dodawanie użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcCount">
            <source>Liczba nowych użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcTemplate">
            <source>Ustawienia jak </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcCode">
            <source>Kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcNoCode">
            <source>Brak kodu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcUserIdCode">
            <source>Nr ID użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcRandomCode">
            <source>Wygeneruj losowo</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcDigits">
            <source>Liczba cyfr kodu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kUcCreate">
            <source>Utwórz</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>events</name>
        <message id="kEvGranted">
            <source>%s uprawnione %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvEntryWord">
            <source>Wejście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvExitWord">
            <source>Wyjście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvThroughOpenDoor">
            <source>przy otwartych drzwiach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvResigned">
            <source>Rezygnacja z %s %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvOfEntry">
            <source>wejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvOfExit">
            <source>wyjścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvButtonOpen">
            <source>Otwarcie drzwi przy pomocy przycisku nr %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvForcedEntry">
            <source> Wejście siłowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvOutOfSchedule">
            <source>Próba otwarcia niezgodna z harmonogramem dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvClosedAfterForced">
            <source>Zamknięcie drzwi po siłowym wejściu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvClosedLongOpen">
            <source>Zamknięcie długo otwartych drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvLongOpen">
            <source>Długo otwarte drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvPassOpenDoor">
            <source>Przejście przy otwartych drzwiach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvPassFireAlarm">
            <source>Przejście przy otwartych drzwiach (alarm pożarowy)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDenied">
            <source>Odmowa dostępu - %s. %s %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvEntry">
            <source>wejście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvExit">
            <source>wyjście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDotDoorBlocked">
            <source>. Przejście zablokowane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDeniedShort">
            <source>Odmowa dostępu - %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDeviceTamper">
            <source>Sabotaż urządzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTerminalWord">
            <source>terminal</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTamperEnd">
            <source>Koniec sabotażu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvNoReader">
            <source>Brak głowicy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInfoInput">
            <source>wejście informacyjne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvBufferInfo">
            <source>Informacja o stanie bufora zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvBuffer50">
            <source>bufor pełen w 50%</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvBuffer90">
            <source>bufor pełen w 90%</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvUnblocking">
            <source>%s odblokowania przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvStart">
            <source>Włączenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvEnd">
            <source>Wyłączenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvModuleRestart">
            <source>Restart modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvProgram">
            <source>program</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvBlocking">
            <source>%s zablokowania przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvUserChange">
            <source>%s użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAdding">
            <source>Dodanie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvRemoving">
            <source>Usunięcie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvModifying">
            <source>Modyfikacja parametrów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvConfigChange">
            <source>Zmiana konfiguracji modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvServiceMode">
            <source>%s trybu serwisowego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvNewTime">
            <source>Ustawienie nowego czasu </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvClockFailure">
            <source>Awaria zegara</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvNewTimeCommand">
            <source>Polecenie ustawienia nowego czasu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvKeypadRestart">
            <source>Restart manipulatora/klawiatury</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvNoKeypad">
            <source>Brak manipulatora/klawiatury</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvKeypadDetected">
            <source>Wykryto manipulator/klawiaturę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvGrantedNoDoor">
            <source>%s uprawnione bez kontroli stanu drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDeniedNoDoor">
            <source>Odmowa dostępu - %s. Bez kontroli stanu drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAntiPassbackReset">
            <source>Skasowanie flagi Anti Passback</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvKeypadTamper">
            <source>Sabotaż manipulatora/klawiatury</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvKeypadTamperEnd">
            <source>Koniec sabotażu manipulatora/klawiatury</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFireUnblock">
            <source>Pożar - odblokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAlarmBlock">
            <source>Alarm - zablokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvBell">
            <source>Sygnał dzwonka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAcFailure">
            <source>Awaria zasilania AC</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAcRestored">
            <source>Przywrócono zasilanie AC</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvLowBattery">
            <source>Rozładowany akumulator</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvBatteryOk">
            <source>Akumulator naładowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvSummerEnded">
            <source>Zmiana czasu z letniego na zimowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvSummerStarted">
            <source>Zmiana czasu z zimowego na letni</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTerminalUnblocked">
            <source>Odblokowanie terminala</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAntiScannerEnd">
            <source>Koniec funkcji Antyskaner</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvEntriesLimit">
            <source>Odmowa dostępu z powodu przekroczenia limitu wejść</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDiscontinuity">
            <source>!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvPassage">
            <source>Przejście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAntiScanner">
            <source>Anty-Skaner</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFiveAttempts">
            <source>Było 5 prób użycia nieznanego identyfikatora</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvIButton">
            <source>pastylka %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvReaderDetected">
            <source>Wykryto głowicę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTerminalN">
            <source>terminal %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvModuleWord">
            <source>moduł</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvRestartCommand">
            <source>Polecenie restartu modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvCodeChange">
            <source>Zmiana kodu użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvCodeChangeAdmin">
            <source>Zmiana kodu użytkownika przy asyście administratora</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvCodeRecognised">
            <source>Trafiono kod użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvIdChange">
            <source>Zmiana ID użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTerminalCap">
            <source>Terminal</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInput1">
            <source>wejście nr 1</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInput2">
            <source>wejście nr 2</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInput3">
            <source>wejście nr 3</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInput4">
            <source>wejście nr 4</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInput5">
            <source>wejście nr 5</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDoorUnblocking">
            <source>Odblokowanie przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDallasReader">
            <source>c. Dallas %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTerminalCard">
            <source>terminal %s karta</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTerminalCode">
            <source>terminal %s kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTerminalCardCode">
            <source>terminal %s karta + kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAtOpenDoor">
            <source>przy otwartych drzwiach </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAntiPassback">
            <source>Anti passback</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvOnDuty">
            <source>służbowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInputN">
            <source>Wejście %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDoorBlocked">
            <source>Przejście zablokowane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvSluice">
            <source>śluza</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTimeParameter">
            <source>parametr czasowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvUnknownUser">
            <source>Użytkownik o  id %00000.5d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvConfigOpened">
            <source>Otwarcie pliku konfiguracyjnego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvConfigClosed">
            <source>Zamknięcie pliku konfiguracyjnego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDataReadout">
            <source>Odczyt danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDataSaving">
            <source>Zapis danych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvSystemIdChanged">
            <source>Zmieniono identyfikator systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAlarmHandled">
            <source>Obsłużenie alarmu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvStoreFailed">
            <source>Baza zdarzeń %s nie przyjmuje zdarzeń: %s. Zdarzenia nie zapisane pozostają w modułach i zostaną odczytane ponownie.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMemoryOverrun">
            <source>Nadpisane w pamięci modułu nieodczytane zdarzenia: %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvUnknownKind">
            <source>Nieznane zdarzenie (kod %d)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvUnknownDetail">
            <source>%s (kod %d)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvProgramEvent">
            <source>Zdarzenie programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindGranted">
            <source> Przejście uprawnione</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindResigned">
            <source> Rezygnacja z przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindButton">
            <source> Przejście uprawnione po użyciu przycisku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindForcedEntry">
            <source>Wejście siłowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindDenied">
            <source>Odmowa dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindFiveAttempts">
            <source>5 prób użycia nieznanego identyfikatora</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindModuleTamper">
            <source>Sabotaż modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindInfoInput">
            <source> Uaktywnienie wejścia informacyjnego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindUnblocking">
            <source> Włączenie/wyłączenie odblokowania przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindRestart">
            <source> Restart modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindBlocking">
            <source> Włączenie/wyłączenie zablokowania przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindUsersData">
            <source> Dane użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindServiceMode">
            <source> Włączenie/wyłączenie trybu serwisowego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindClock">
            <source> Zegar</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindTerminalState">
            <source> Stan terminala</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindAcState">
            <source> Stan zasilania sieciowego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kKindBatteryState">
            <source>Stan akumulatora</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSelectAll">
            <source>Zaznacz wszystko</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDeselectAll">
            <source>Odznacz wszystko</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColDate">
            <source>Data</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColTime">
            <source>Czas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColEvents">
            <source>Zdarzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColUser">
            <source>Użytkownik</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColDetails">
            <source>Szczegóły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColModuleName">
            <source>Nazwa modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColAddress">
            <source>Adres</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColPayroll">
            <source>Nr księgowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColE">
            <source>E</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColU">
            <source>U</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvColS">
            <source>S</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvWaitTitle">
            <source>Czekaj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvOpeningDatabase">
            <source>Trwa otwieranie bazy zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFilterOn">
            <source>Filtr zdarzeń włączony</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFilterKinds">
            <source>Typy zdarzeń: %d z %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFilterUsers">
            <source>Użytkownicy: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFilterUserList">
            <source>Użytkownicy z listy: %d, grupy: %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFilterModules">
            <source>Moduły: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFilterFrom">
            <source>Od %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFilterTo">
            <source>Do %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvSelectEvents">
            <source>Wybierz zdarzenia!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvAllSystemUsers">
            <source>Wszyscy użytkownicy systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvNewFilter">
            <source>Nowy filtr</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvChooseFilter">
            <source>Wybierz filtr</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDeleteFilterAsk">
            <source>Czy usunąć filtr zdarzeń &quot;%s&quot; ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTotalLabel">
            <source> Całkowita liczba zdarzeń: </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMemoryFile">
            <source>%s (Memory:%d) --&gt; File:%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvToReadLabel">
            <source> Liczba zdarzeń do pobrania: </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTracking">
            <source>Śledzenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvTrackingHint">
            <source>Włączenie/wyłączenie śledzenia zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvReadoutHint">
            <source>Włączenie/wyłączenie pobierania zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuEvents">
            <source>Zdarzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuFilter">
            <source>Filtr zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuBackup">
            <source>Eksportuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuColours">
            <source>Kolory zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuExport">
            <source>Eksport</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuToRead">
            <source>Zdarzenia do pobrania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuPresence">
            <source>Raport obecności</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuPresenceControl">
            <source>Kontrola obecności</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuPreview">
            <source>Podgląd</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuUserPreview">
            <source>Podgląd użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuReports">
            <source>Raporty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvMenuMakeReport">
            <source>Wykonaj raport</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvToReadTitle">
            <source> Liczba zdarzeń do pobrania: </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvEventTypes">
            <source>Typy zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvInvert">
            <source>Odwróć zaznaczenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvApply">
            <source>Zastosuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvReset">
            <source>Resetuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvCancel">
            <source>Anuluj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvSave">
            <source>Zapisz</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDelete">
            <source>Usuń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvUsersBox">
            <source>Użytkownicy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvModulesBox">
            <source>Moduły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvFromDate">
            <source>Od</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvToDate">
            <source>Do</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvProgramEvents">
            <source>Zdarzenia programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvWindowTitle">
            <source>Zdarzenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvDateRange">
            <source>Zakres dat</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvSavedFilters">
            <source>Zapisane filtry</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvCsv">
            <source>CSV</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kEvExcel">
            <source>Excel</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlDoorOpenLong">
            <source>Długo otwarte drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlDoorBlocked">
            <source>Przejście zablokowane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlForcedEntry">
            <source>Wejście siłowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlScan">
            <source>Próba skanowania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlService">
            <source>Włączenie trybu serwisowego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlClockFailure">
            <source>Awaria zegara</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlNoTerminal">
            <source>Brak obecności terminala</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlModuleTamper">
            <source>Sabotaż modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlBuf50">
            <source>Bufor zdarzeń zapełniony w 50%</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlBuf90">
            <source>Bufor zdarzeń zapełniony w 90%</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlDoorUnblocked">
            <source>Przejście odblokowane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlAcFailure">
            <source>Awaria zasilania AC</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlLowBattery">
            <source>Rozładowany akumulator</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlNoBattery">
            <source>Brak akumulatora</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlDoorOpen">
            <source>Otwarte drzwi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlTerminalTamper">
            <source>Sabotaż terminala</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlOutput1">
            <source>Wyjście 1</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlOutput2">
            <source>Wyjście 2</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlRelay">
            <source>Przekaźnik</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlPowerGroup">
            <source>Stan zasilania</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlTerminalsGroup">
            <source>Stan terminali</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlDoorGroup">
            <source>Stan przejścia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlIoGroup">
            <source>Stan wejść, wyjść, przekaźnika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlWindowCaption">
            <source>Sygnalizacja stanow alarmowych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlNoSoundDevice">
            <source>Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlPopupSetting">
            <source>Pokaż okno przy alarmie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlSoundSetting">
            <source>Sygnalizacja dźwiękowa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlSoundFile">
            <source>Plik dźwięku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlWavFilter">
            <source>Plik (*.wav)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlAcknowledgeHint">
            <source>Potwierdź</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlAlarmModules">
            <source>Moduły z niepotwierdzonymi alarmami</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlNotifyBody">
            <source>Moduł %d  %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlChooseSound">
            <source>Wybierz dźwięk alarmu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlSettingsGroup">
            <source>Sygnalizacja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kAlSoundUnplayable">
            <source>Nie można odtworzyć pliku %s; gra wbudowany dźwięk</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>schedules</name>
        <message id="kSchDailyLimit">
            <source>Wyczerpano limit schematów dziennych!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExists">
            <source>Podany schemat czasowy już istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDailyDefaultName">
            <source>Sch. dzienny </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDeleteDaily">
            <source>Czy usunąć schemat dzienny?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchFrameNotAdded">
            <source>Nie można dodać ramki czasowej</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchFrameCounters">
            <source>Liczba ramek czasowych %d   pozostało wolnych %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDailyMissing">
            <source>Schemat dzienny %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchFrameMissing">
            <source>Ramka %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchInvalidTime">
            <source>Niepoprawny czas ramki (od 00:00 do 23:59, do najpóźniej 24:00)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDailyUsedBy">
            <source>Schemat dzienny %s jest używany w schematach tygodniowych: %s.Te dni otrzymają brak dostępu.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchWeeklyLimit">
            <source>Wyczerpano limit schematów tygodniowych!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchWeeklyDefaultName">
            <source>Schem. tyg. </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchWeeklyUsedByUsers">
            <source>Schemat %s został już przydzielony użytkownikom!Usunięcie schematu spowoduje ustawienie brak dostępu tym użytkownikom.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchWeeklyUsedByDoor">
            <source>Schemat %s jest wykorzystywany do sterowania odblokowaniem/zablokowaniem przejścia!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDeleteWeekly">
            <source>Czy usunąć schemat tygodniowy?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchAttention">
            <source>Uwaga!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchWeeklyCounters">
            <source>Liczba schematów tygodniowych %d   pozostało wolnych %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchWeeklyForDoor">
            <source>Schemat %s steruje przejściem i nie może być przydzielony użytkownikom</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchUserMissing">
            <source>Użytkownik %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchGroupMissing">
            <source>Grupa %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchModuleMissing">
            <source>Moduł o adresie %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchAccess">
            <source>Dostęp</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchNoAccess">
            <source>Brak dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchNoChange">
            <source>   -----</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDoorOpenAllDay">
            <source>Przejście otwarte cały czas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDoorClosedAllDay">
            <source>Przejście zamknięte cały czas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExceptionDefaultName">
            <source>Wyjątek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchNotContinuous">
            <source>Nie można utworzyć wyjątku ponieważzaznaczony przedział czasu nie jest ciągły!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchEnterExceptionName">
            <source>Wprowadź nazwę wyjątku!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchEnterCorrectDate">
            <source>Wprowadź poprawną datę!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExcDailyDefaultName">
            <source>Sch. dzienny wyj. </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDeleteExcDaily">
            <source>Czy usunąć wyjątkowy schemat dzienny?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExceptionLimit">
            <source>Wyczerpano limit wyjątków!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExcScheduleLimit">
            <source>Wyczerpano limit wyjątkowych schematów dziennych!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExcFrameLimit">
            <source>Wyczerpano limit wyjątkowych ramek czasowych!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchEndBeforeStart">
            <source>Koniec wyjątku nie może być wcześniejszy niż jego początek!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExceptionMissing">
            <source>Wyjątek %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExcScheduleMissing">
            <source>Wyjątkowy schemat dzienny %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchExcFrameAfterEnd">
            <source>Ostatnia ramka kończy się o północy: nie można dodać następnej</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchNoMarkedDays">
            <source>Nie zaznaczono żadnego dnia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDayMon">
            <source>Pn</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchDaySun">
            <source>Nd</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpModuleMissing">
            <source>Moduł o adresie %d nie istnieje w konfiguracji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpUserMissing">
            <source>Użytkownik %s nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpNoRecord">
            <source>Użytkownik nie ma zapisu dla modułu %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpNotPresent">
            <source>Użytkownik nie jest obecny w module %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpPresent">
            <source>Użytkownik jest obecny w module %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpNotYetWritten">
            <source>Użytkownik nie został jeszcze zapisany do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpChangeNotWritten">
            <source>Zmiany użytkownika nie zostały jeszcze zapisane do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpRemovalPending">
            <source>Usunięcie użytkownika nie zostało jeszcze zapisane do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpGroup">
            <source>Użytkownik należy do grupy %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpLimitZero">
            <source>Limit wejść: wyczerpany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpLimitOff">
            <source>Limit wejść: wyłączony</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpLimitN">
            <source>Limit wejść: %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpWeeklyAccess">
            <source>Schemat użytkownika: Dostęp o każdej porze</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpWeeklyNoAccess">
            <source>Schemat użytkownika: Brak dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpWeeklyN">
            <source>Schemat tygodniowy użytkownika %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpException">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpExceptionNoChange">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s bez zmiany dla tego schematu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpDayValue">
            <source>Dzień %s: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpInFrame">
            <source>Godzina %s mieści się w ramce %s-%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpNoFrame">
            <source>Godzina %s nie mieści się w żadnej ramce schematu %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpDoorBlockedTime">
            <source>Przejście zablokowane w godzinach %s-%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpDoorBlockedSchedule">
            <source>Przejście zablokowane według schematu %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpDoorUnblockedTime">
            <source>Przejście odblokowane w godzinach %s-%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpDoorUnblockedSchedule">
            <source>Przejście odblokowane według schematu %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpGranted">
            <source>Dostęp</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpDenied">
            <source>Brak dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpCardMissing">
            <source>Karta %s nie należy do żadnego użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kExpExcDaily">
            <source>wyjątkowy schemat dzienny %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchRowExcFrames">
            <source>Ramki wyjątkowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSchRowMissing">
            <source>brak</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarCaption">
            <source>Harmonogramy dostępu użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarWeeklyPart">
            <source>Schematy tygodniowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarNr">
            <source>Nr</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarScheduleName">
            <source>Nazwa schematu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarAddWeekly">
            <source>Dodaj harmonogram</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarRemoveWeekly">
            <source>Usuń harmonogram</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarWeeklyNumberHint">
            <source>Numer nowego schematu tygodniowego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarExceptions">
            <source>Wyjątki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarExceptionDetails">
            <source>Szczegóły wyjątków</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarRead">
            <source>Odczyt</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarWrite">
            <source>Zapis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarAskRead">
            <source>Czy odczytać harmonogramy z modułów ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarAskWrite">
            <source>Czy zapisać harmonogramy do modułów ?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarLp">
            <source>Lp.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarTimeSlots">
            <source>Ramki czasowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarFrom">
            <source>od</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarTo">
            <source>do</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarAddDaily">
            <source>Dodaj s. dzienny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarRemoveDaily">
            <source>Usuń s. dzienny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarAddFrame">
            <source>Dodaj ramkę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarRemoveFrame">
            <source>Usuń ramkę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarDailyNumberHint">
            <source>Numer nowego schematu dziennego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarFrameListHint">
            <source>Lista ramek czasowych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarDailyPart">
            <source>Schematy dzienne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarDailySchedule">
            <source>Schem. dzienne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjCaption">
            <source>Kalendarz dat wyjątkowych</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjPriority">
            <source>Priorytet wyjątku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjAdd">
            <source>Dodaj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjRemove">
            <source>Usuń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjDetails">
            <source>Szczegóły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjName">
            <source>Nazwa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjDay">
            <source>Dzień wyjątku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjEveryYear">
            <source>Stosuj ten wyjątek każdego roku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjOneDay">
            <source>Wyjątek jednodniowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjApply">
            <source>Zastosuj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjRemoveMarking">
            <source>Usuń zaznaczenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjCreate">
            <source>Utwórz wyjątek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjEnd">
            <source>do</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kWyjMonth1">
            <source>Styczeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetCaption">
            <source>Szczegóły wyjątków</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetExcSchedules">
            <source>Schematy dzienne wyjątkowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetExcFrames">
            <source>Ramki czasowe wyjątkowe</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetAddSchedule">
            <source>Dodaj schemat</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetRemoveSchedule">
            <source>Usuń schemat</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetExceptionsRows">
            <source>Wyjątki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetWeeklyRows">
            <source>Schemat tygodniowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetValueColumn">
            <source>Sch. dzienny wyjątkowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kDetToggleView">
            <source>Widok</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kHarJobRunning">
            <source>Trwa transmisja: harmonogramy można tylko oglądać</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>reports</name>
        <message id="kRepProgressCaption">
            <source>Raport</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepAbort">
            <source>Przerwij</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepAccessSystem">
            <source>System kontroli dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepSystem">
            <source>System</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepPrintDate">
            <source>Data wydruku </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepPage">
            <source>Strona:  </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepRowNumber">
            <source>Lp.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepPdfError">
            <source>ERROR: %d-%d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepFontMissing">
            <source>Brak czcionki %s (pakiet %s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepFileName">
            <source>Plik: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepSaved">
            <source>Raport został zapisany do pliku:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepNothingToExport">
            <source>Brak zdarzeń do eksportu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepDataName">
            <source>dane%s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepDataFilter">
            <source>Eksport danych %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepXlsx">
            <source>Excel (xlsx)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepSylkCreate">
            <source>Soubor &quot;%s&quot; nelze vytvořit - chyba:
%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepSylkHeader">
            <source>Nelze zapsat počáteční hodnoty do souboru &quot;%s&quot; - chyba:
%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepSylkCell">
            <source>Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:
%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepSylkClose">
            <source>Soubor &quot;%s&quot; nelze uzavřít - chyba:
%s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepSylkZero">
            <source>Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepWriteFailed">
            <source>Zapis pliku %s nie powiódł się: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepExportStopped">
            <source>Eksport został przerwany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepAskArchive">
            <source>Czy chcesz wyeksportować aktualne zdarzenia?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepArchiveBusy">
            <source>Eksport zdarzeń już trwa (%s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepArchiveNothing">
            <source>Brak nowych zdarzeń do eksportu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepArchiveWritten">
            <source>Wyeksportowano zdarzeń: %d, pliki:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kRepArchiveFailed">
            <source>Eksport zdarzeń nie powiódł się: %s</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>lang</name>
        <message id="kLangPolishName">
            <source>Polski (Polish)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangPolishInfo">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangLeftOut">
            <source>%s: pominięty (%s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyEmpty">
            <source>nie wybrano pliku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyNotAFile">
            <source>to nie jest zwykły plik</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyMissing">
            <source>brak pliku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyOutside">
            <source>plik spoza folderu lang</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyNotLoading">
            <source>plik nie ładuje się jako biblioteka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyExportMissing">
            <source>brak jednej z funkcji modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyCodePage">
            <source>nieznana strona kodowa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyBrokenCatalog">
            <source>uszkodzony katalog tekstów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangWhyMismatch">
            <source>katalog tekstów niezgodny z funkcjami modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangUsage">
            <source>Użycie: vorta lang list [--dir FOLDER] [--json] | check [PLIK...] [--json] | missing XX | set XX|PL [--prm X]</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangUnknown">
            <source>Nie ma modułu językowego &quot;%s&quot;</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangCheckFault">
            <source>%s: %s: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangCheckOk">
            <source>%s: w porządku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangProblemMissing">
            <source>brak tłumaczenia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangProblemPlaceholders">
            <source>wstawki inne niż w tekście polskim</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangProblemCodePage">
            <source>znak spoza strony kodowej %u</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangProblemStored">
            <source>tekst zapisywany w pliku ma znak spoza strony kodowej 1250</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangStoredCodePage">
            <source>To pole przyjmuje tylko znaki strony kodowej 1250 (alfabet łaciński); znaku &quot;%s&quot; nie można zapisać.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangChosen">
            <source>Wybrano język %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kLangMissingCount">
            <source>%d brak|%d braki|%d braków</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>sync</name>
        <message id="kSyncNewUser">
            <source>(Nowy)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncEditorTitle">
            <source>Dane użytkowników tworzące konflikty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncColId">
            <source>Numer ID</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncColName">
            <source>Nazwa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncColCard">
            <source>Karta/pastylka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncColCode">
            <source>Kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncColSchedule">
            <source>Schemat</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncColPresent">
            <source>Obecny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncOk">
            <source>OK</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncCancel">
            <source>Anuluj</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncPrevious">
            <source>Poprzedni</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncNext">
            <source>Następny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncRemove">
            <source>Usuń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncAskRemove">
            <source>Czy usunąć dane użytkownika z tego modułu?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncAskRemoveProgram">
            <source>Czy usunąć użytkownika również z programu?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncAskUpdateProgram">
            <source>Zmieniono dane użytkownika w module.Czy zaktualizować też dane uzytkownika w programie?</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncUserOneKept">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncNewWord">
            <source>Nowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncNoFreeSlot">
            <source>W module nie ma wolnego miejsca dla użytkownika.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncWrongName">
            <source>Wprowadź inna nazwę użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncWrongCard">
            <source>Niepoprawny numer karty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncOtherCard">
            <source>Wprowadź inny nr karty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncOtherCode">
            <source>Wprowadź inny kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kSyncOtherIdentifier">
            <source>Ten sam użytkownik jest w programie pod innym numerem ID.</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
    <context>
        <name>tool</name>
        <message id="kToolHelpUsage">
            <source>użycie: vorta &lt;polecenie&gt; [opcje]</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolHelpCommands">
            <source>polecenia:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolHelpHelp">
            <source>wypisuje polecenia z ich użyciem; „vorta POLECENIE --help” opisuje jedno z nich</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUsageWord">
            <source>użycie:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUnknownCommand">
            <source>nieznane polecenie „%s” (zobacz vorta --help)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUnknownOption">
            <source>nieznana opcja „%s”</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUnknownOrIncomplete">
            <source>nieznana albo niepełna opcja „%s”</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNeedsValue">
            <source>%s wymaga wartości</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModuleRange">
            <source>--module przyjmuje adres 1..255</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolPortConfigRequired">
            <source>--port i --config są wymagane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNoSuchModule">
            <source>konfiguracja nie ma modułu %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNoModules">
            <source>konfiguracja nie ma żadnego modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolKeyTooShort">
            <source>klucz musi mieć co najmniej dwa znaki.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumVersion">
            <source>wypisuje identyfikator i wersję programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumPorts">
            <source>wypisuje porty szeregowe komputera z nazwami COM, nazwami by-id i opisami urządzeń USB; zaznacza konwerter USB &lt;--&gt; RS485, który odpowiada, a przy porcie, którego nie można otworzyć, mówi dlaczego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumScan">
            <source>przeszukuje magistralę i wypisuje każdy moduł, gdy tylko się znajdzie: adres, numer seryjny (8 cyfr szesnastkowych) i system, w którym jest zarejestrowany („-”: ustawienia fabryczne, „?”: nie odczytano); na terminalu pokazuje postęp, na końcu podsumowanie (znalezione, nowe, obce, nieodpowiadające); z --config liczy moduły względem tej konfiguracji; kod wyjścia 0 po pełnym przeszukaniu, 1 gdy port się nie otwiera albo znika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumStatus">
            <source>odpytuje moduły przez N sekund (domyślnie 5) i wypisuje ich stan; gdy port zniknie w trakcie, wypisuje ostatni znany stan i kończy kodem 1; gdy żaden moduł nie odpowiedział, kończy kodem 3</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumSetTime">
            <source>wpisuje czas lokalny komputera do zarejestrowanych modułów, które odpowiadają</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumDoor">
            <source>włącza (--unblock) albo wyłącza (--end) odblokowanie przejścia jednego modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumConfig">
            <source>tworzy plik konfiguracji (new), zmienia pola jego nagłówka (set), pokazuje go (info) albo przenosi do postaci JSON i z niej (export, import)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumRead">
            <source>odczytuje dane modułów i przyjmuje do pliku to, czym różnią się od konfiguracji (opcje i harmonogramy); z --compare-only tylko wypisuje różnice; różnice użytkowników są wypisywane</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumWrite">
            <source>zapisuje konfigurację do modułów; z --only-changes tylko to, co zmieniono w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumRegister">
            <source>rejestruje moduły magistrali w konfiguracji: fabrycznie nowy moduł jest odczytywany, moduł innego systemu przywracany do ustawień fabrycznych i zapisywany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumEvents">
            <source>list: wypisuje bazę zdarzeń od najnowszych w kolumnach okna zdarzeń (--to obejmuje cały dzień, --filter stosuje zapisany filtr); filters: wypisuje zapisane filtry; export: wypisuje zdarzenia jako jeden obiekt JSON na wiersz w kolejności zapisu; decode: dekoduje jeden 8-bajtowy rekord zdarzenia; download: pobiera nowe zdarzenia modułów do bazy (Ctrl+C zapisuje to, co odczytano); report: zapisuje wybrane zdarzenia jako raport PDF albo eksport CSV, SYLK lub xlsx programu (D: RRRR-MM-DD, today, yesterday albo -N dni; --split N: części po N wierszy); archive: wykonuje eksport archiwalny konfiguracji z ustawieniami programu (--prm: jego instancja); push: wysyła nowe wiersze do centralnego magazynu PostgreSQL (C: conninfo, URI albo service=NAZWA, bez hasła); list --central: wypisuje ten magazyn</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumSchedules">
            <source>show: wypisuje harmonogramy dzienne i tygodniowe, wyjątki i harmonogramy wyjątkowe; edit: zmienia je jedną operacją na wywołanie (plik zapisywany z kopią zapasową; odmowa podaje powód i niczego nie zmienia)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumUsers">
            <source>list: wypisuje użytkowników z ich rekordami w modułach; add, remove: dodaje albo usuwa jednego; export: zapisuje ich jako CSV; import: importuje plik CSV (podgląd wiersz po wierszu; każdy błąd niczego nie zmienia i kończy kodem 1); sync: przyjmuje do pliku użytkowników dodanych albo zmienionych na klawiaturach modułów; settle: rozstrzyga według kryteriów użytkowników różniących się między modułami a plikiem</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumExplain">
            <source>mówi, czy użytkownik przejdzie przez drzwi modułu o danym czasie lokalnym i dlaczego, reguła po regule (kod wyjścia 0: dostęp, 1: brak dostępu, 2: błąd), albo wypisuje, kto przejdzie (--all-users)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReadNoFile">
            <source>Nie można otworzyć pliku konfiguracji %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReadWrongKey">
            <source>Pliku konfiguracji %s nie można odczytać: zły klucz albo uszkodzony plik.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReadVersion">
            <source>Plik konfiguracji %s ma wersję, której ten program nie obsługuje.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReadTooShort">
            <source>Plik %s ma tylko %d bajt, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajty, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajtów, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReadTruncated">
            <source>Plik konfiguracji %s jest ucięty: ma %d bajt, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajty, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajtów, a jego nagłówek zapowiada %d.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReadInvalid">
            <source>Plik %s nie jest poprawnym plikiem konfiguracji (jest uszkodzony albo innego rodzaju).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolLockSaving">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolLockOpenIn">
            <source>Plik %s jest otwarty w programie %s (proces %d).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolLockSavingBy">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %d).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveNotRegular">
            <source>Nie można zapisać %s: to nie jest zwykły plik.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveNoFolder">
            <source>Nie można zapisać %s: jego folder nie istnieje.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveLimits">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveLimitsWhy">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji (%s).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveVerify">
            <source>Nie można zapisać %s: zapisany plik nie odczytał się jako ta konfiguracja, więc %s pozostał bez zmian.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveFailed">
            <source>Nie można zapisać %s; pozostał bez zmian.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveLockFile">
            <source>Nie można zapisać %s: nie można utworzyć jego pliku blokady %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModulesList">
            <source>--modules przyjmuje adresy 1..255, np. 1,2,5 albo 1:0A0B0C0D</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSystemIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--system-id: od 4 do 10 cyfr szesnastkowych, jak w ustawieniach, albo 20 cyfr dla wszystkich dziesięciu bajtów)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolPortRequired">
            <source>--port jest wymagany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolConfigOrModules">
            <source>podaj albo --config, albo --modules</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModulesNeedId">
            <source>--modules wymaga --system-id</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNoModuleToTalkTo">
            <source>nie ma żadnego modułu, z którym można by się połączyć</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolScanProgress">
            <source>Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduł|Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduły|Przeszukiwanie: %d z %d (adres %d), znaleziono %d modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolScanSilent">
            <source>Moduły konfiguracji, które nie odpowiadają: %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolScanNoConverter">
            <source>na porcie %s nie odpowiada żaden moduł, nie odpowiada nawet konwerter</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolScanEmptyBus">
            <source>na porcie %s nie odpowiada żaden moduł; konwerter odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStSecondsRange">
            <source>--seconds przyjmuje 0..3600</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStPortLost">
            <source>port: utracony w trakcie (%s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLastKnown">
            <source>ostatni znany stan:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStPortLostSentence">
            <source>port %s zniknął w trakcie (%s); pokazany stan jest ostatnim znanym</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStDeviceGone">
            <source>urządzenie zniknęło</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStClosedAfterFailures">
            <source>zamknął się po powtarzających się błędach odczytu albo zapisu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelConverter">
            <source>konwerter</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStAnswers">
            <source>odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStNoAnswer">
            <source>nie odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStModule">
            <source>moduł %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelName">
            <source>nazwa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelLink">
            <source>połączenie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLinkUp">
            <source>jest</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLinkDown">
            <source>brak</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelRegistration">
            <source>rejestracja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStRegFactory">
            <source>ustawienia fabryczne</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStRegForeign">
            <source>inny system</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStRegOwn">
            <source>ten system</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStUnknown">
            <source>nieznana</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelIdentity">
            <source>tożsamość</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStIdDiffers">
            <source>inny numer seryjny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStIdNoSerial">
            <source>brak zapisanego numeru seryjnego</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStIdMalformed">
            <source>błędna odpowiedź</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStIdMatches">
            <source>numer seryjny zgodny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelState">
            <source>stan</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStStateNoLink">
            <source>brak komunikacji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStStateNotRegistered">
            <source>niezarejestrowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStStateSynchronised">
            <source>zarejestrowany i zsynchronizowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStStateRegistered">
            <source>zarejestrowany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStStateNotEvaluated">
            <source>nieoceniony</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelChanges">
            <source>zmiany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStNone">
            <source>brak</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgNotAnswered">
            <source>moduł nie odpowiedział</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgNoOwnWrite">
            <source>brak zapisu z tego komputera</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgOtherPc">
            <source>zapis z innego komputera</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgPcOptions">
            <source>opcje zmienione w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgPcSchedules">
            <source>harmonogramy zmienione w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgPcUsers">
            <source>użytkownicy zmienieni w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgModule">
            <source>dane zmienione w module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgModuleOptions">
            <source>opcje zmienione w module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgModuleUsers">
            <source>użytkownicy zmienieni w module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgModuleCat2">
            <source>kategoria 2 zmieniona w module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStChgModuleCat3">
            <source>kategoria 3 zmieniona w module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelSummary">
            <source>niezgodności</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStSumModule">
            <source>zmiany w module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStSumOtherPc">
            <source>zmiany z innego komputera</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStSumCompare">
            <source>porównanie do rozstrzygnięcia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelAlarms">
            <source>stany i alarmy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelFirmware">
            <source>oprogramowanie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelNotice">
            <source>uwaga</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelModel">
            <source>model</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelSupply">
            <source>zasilanie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStLabelClock">
            <source>zegar</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStNotRead">
            <source>nie odczytano</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSetTimeNone">
            <source>żaden zarejestrowany moduł nie odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSetTimeNoneAt">
            <source>zarejestrowany moduł %d nie odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSetTimeSet">
            <source>moduł %d: zegar ustawiony na %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSetTimeNotSet">
            <source>moduł %d: zegara nie ustawiono</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorWhat">
            <source>podaj --module A oraz --unblock albo --end</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorNoModule">
            <source>modułu %d nie ma na liście modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorOnDone">
            <source>moduł %d: włączono odblokowanie przejścia.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorOnFailed">
            <source>moduł %d: nie udało się włączyć odblokowania przejścia.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorOffDone">
            <source>moduł %d: wyłączono odblokowanie przejścia.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorOffFailed">
            <source>moduł %d: nie udało się wyłączyć odblokowania przejścia.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorNowUnblocked">
            <source>Przejście jest odblokowane.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDoorNowNotUnblocked">
            <source>Przejście nie jest odblokowane.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUnknownSubcommand">
            <source>nieznane podpolecenie „%s”</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--id: od 4 do 10 cyfr szesnastkowych, zapisywanych tak, jak wpisano, wielkimi literami)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNameLength">
            <source>nazwa systemu musi mieć od 1 do 64 znaków (--name).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDescriptionLength">
            <source>opis może mieć najwyżej 128 znaków.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolPortNameLength">
            <source>nazwa portu musi mieć od 1 do 5 znaków (na przykład COM3).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNotInCodePage">
            <source>„%s” ma znaki, których plik konfiguracji nie może przechować (strona kodowa 1250).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolIdAsBytes">
            <source>(bajty %s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolIdNoLink">
            <source>uwaga: identyfikator systemu %s nie zaczyna się od czterech liter ani cyfr, więc VortaLight nie otworzy połączenia z tą konfiguracją; popraw go poleceniem „vorta config set %s --id ID”.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModulesDistinct">
            <source>--modules przyjmuje różne adresy 1..255 rozdzielone przecinkami.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFileExists">
            <source>%s już istnieje; wybierz inną nazwę.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModulesCount">
            <source>%d moduł|%d moduły|%d modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUsersCount">
            <source>%d użytkownik|%d użytkowników|%d użytkowników</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNothingToSet">
            <source>nie ma nic do zmiany (podaj --id, --name, --description, --port, --alarm-sound, --popup-alarms albo --sound-alarms).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolAlarmSoundPath">
            <source>plik dźwięku alarmu musi być ścieżką o najwyżej 255 znakach strony kodowej 1250 (--alarm-sound).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolConfigChanged">
            <source>zmieniono (identyfikator systemu %s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolOutputIsInput">
            <source>plik wyjściowy %s jest plikiem wejściowym polecenia.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCannotWrite">
            <source>nie można zapisać %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCannotOpen">
            <source>nie można otworzyć %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCannotRead">
            <source>nie można odczytać %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNotJson">
            <source>%s nie jest poprawnym plikiem JSON (%s).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNotConfiguration">
            <source>%s nie jest poprawną konfiguracją (%s).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoVersion">
            <source>wersja</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoName">
            <source>nazwa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoDescription">
            <source>opis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoSystemId">
            <source>identyfikator systemu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoPort">
            <source>port</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoModules">
            <source>moduły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoUsers">
            <source>użytkownicy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoUsersValue">
            <source>%d (przypisań obecnych w modułach: %d)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoGroups">
            <source>grupy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoExceptions">
            <source>wyjątki</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoExtra">
            <source>nadmiarowe bajty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolInfoExtraValue">
            <source>%d po ostatnim bloku (nieodczytany)|%d po ostatnim bloku (nieodczytane)|%d po ostatnim bloku (nieodczytanych)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCaseUser">
            <source>użytkownik %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCaseNewUser">
            <source>użytkownik %d (nowy)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCaseSlot">
            <source>w slocie %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCaseUnknown">
            <source>nieznany programowi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCaseDiffers">
            <source>różni się</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCaseMissing">
            <source>brak w module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCaseDuplicate">
            <source>powtórzony</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFieldCard">
            <source>karta</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFieldCode">
            <source>kod</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFieldName">
            <source>nazwa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFieldIdentifier">
            <source>identyfikator</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFieldSchedule">
            <source>harmonogram</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFieldRights">
            <source>uprawnienia</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFieldPresence">
            <source>obecność</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionTaken">
            <source>przyjęty do programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionIdGiven">
            <source>nadano identyfikator</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionPut">
            <source>zapisany do modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionSettled">
            <source>rozstrzygnięty</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionFailed">
            <source>nie powiódł się</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionLeft">
            <source>pozostawiony operatorowi</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionProgramKept">
            <source>zapisano dane programu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecisionModuleCode">
            <source>przyjęto kod z modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolAcceptWords">
            <source>--accept przyjmuje presence, card i code rozdzielone przecinkami</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolKeepWords">
            <source>--keep przyjmuje program albo module</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolKindWords">
            <source>--kind przyjmuje options, schedules, users albo all</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolPortClosedWhilePolling">
            <source>port szeregowy %s zamknął się podczas odpytywania modułów</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModuleResult">
            <source>moduł %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModuleLine">
            <source>moduł %d: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolModuleLeftLine">
            <source>moduł %d, pozostaje: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolTakenLine">
            <source>moduł %d, przyjęto do pliku: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDiffersLine">
            <source>moduł %d, różni się: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolBothSides">
            <source>(program: %s | moduł: %s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolConfigOrDb">
            <source>podaj albo --config F.kkd, albo --db F.s3db.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNoEventDb">
            <source>nie ma bazy zdarzeń %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolEventDbNotOpened">
            <source>nie można otworzyć bazy zdarzeń %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNoSavedFilter">
            <source>nie ma zapisanego filtra „%s” w %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFilterSelectsNothing">
            <source>filtr „%s” nie wybiera żadnego rodzaju zdarzeń.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolEventsNotRead">
            <source>nie można odczytać zdarzeń z %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolAfterRange">
            <source>--after przyjmuje numer wiersza (auto_inc) od 0 w górę</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolWritingFailed">
            <source>zapis %s nie powiódł się.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolEventsWritten">
            <source>Zapisano %d zdarzenie do %s|Zapisano %d zdarzenia do %s|Zapisano %d zdarzeń do %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFiltersNotRead">
            <source>nie można odczytać zapisanych filtrów z %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFilterAllKinds">
            <source>wszystkie rodzaje zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFilterNoKind">
            <source>żaden rodzaj zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFilterAllBut">
            <source>wszystkie rodzaje zdarzeń oprócz: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFilterAllModules">
            <source>wszystkie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolFilterLine">
            <source>zdarzenia: %s; moduły: %s; użytkownicy: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeNotUnderstood">
            <source>nie rozumiem „%s” (rekord to 16 cyfr szesnastkowych; --now RRRR-MM-DD)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeRecord">
            <source>rekord</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeFields">
            <source>rodzaj %d (po złożeniu %d), kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeFieldsUser">
            <source>rodzaj %d (po złożeniu %d) z użytkownikiem, kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeTime">
            <source>czas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeOldYear">
            <source>(dawne kodowanie roku)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeInvalidDate">
            <source>błędna data (zapisywana jako 0)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeOrderKey">
            <source>klucz kolejności</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeOrderKeyValue">
            <source>%d (następny klucz modułu, gdy jest większy od jego ostatniego)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeUser">
            <source>użytkownik</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeDescription">
            <source>opis</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeDetails">
            <source>szczegóły</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeNotStored">
            <source>nie zapisywany</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDecodeDropped">
            <source>program pomija rekordy tego rodzaju</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSecondsAbove0">
            <source>--seconds przyjmuje liczbę sekund większą od 0</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolToRead">
            <source>%d zdarzenie do odczytu|%d zdarzenia do odczytu|%d zdarzeń do odczytu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStored">
            <source>zapisano %d zdarzenie|zapisano %d zdarzenia|zapisano %d zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolOverwritten">
            <source>%d nieodczytane zdarzenie nadpisane w pamięci modułu|%d nieodczytane zdarzenia nadpisane w pamięci modułu|%d nieodczytanych zdarzeń nadpisanych w pamięci modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolEventStoreFailed">
            <source>baza zdarzeń %s nie może zapisać odczytanych zdarzeń: %s; zdarzenia nie zapisane pozostają w modułach do następnego pobrania.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCentralOnly">
            <source>--central czyta tylko magazyn centralny: bez --config, --db i --filter</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSiteNeedsCentral">
            <source>--site należy do --central</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolColSite">
            <source>Obiekt</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumAlarms">
            <source>wypisuje zgłoszone alarmy i stany modułów albo śledzi ich zmiany do Ctrl+C</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSumCentral">
            <source>init: tworzy schemat i role centralnego magazynu zdarzeń (jako rola właściciela; ponowne wywołanie niczego nie zmienia)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReadToEnd">
            <source>odczytano do końca</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNotReadToEnd">
            <source>nie odczytano do końca (%s), zostało %d zdarzenie do odczytu|nie odczytano do końca (%s), zostały %d zdarzenia do odczytu|nie odczytano do końca (%s), zostało %d zdarzeń do odczytu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlNoAnswer">
            <source>moduł nie odpowiada</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlNotRegistered">
            <source>moduł nie jest zarejestrowany w tym systemie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlNotStored">
            <source>odczytanych zdarzeń nie zapisano</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlInterrupted">
            <source>przerwano</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlTimeLimit">
            <source>minął czas</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlPortClosed">
            <source>port się zamknął</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolDlNotRead">
            <source>nie odczytano</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolIdRange">
            <source>--id przyjmuje identyfikator użytkownika 1..65534</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolEncodingWords">
            <source>--encoding przyjmuje utf-8 albo cp1250</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRemoveNeedsId">
            <source>remove wymaga --id N</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolImportNeedsCsv">
            <source>import wymaga pliku CSV</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserLedger">
            <source>nr ewidencyjny %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserCard">
            <source>karta %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserCode">
            <source>kod: %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserGroup">
            <source>grupa %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserModuleGivenId">
            <source>identyfikator nadany w module %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserDeleted">
            <source>(usunięty, zostanie wycofany z modułów przy zapisie)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserModuleLine">
            <source>moduł %d: %s, stan %s, slot %d, harmonogram %s, uprawnienia %s, limit %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserPresent">
            <source>obecny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserAbsent">
            <source>nieobecny</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolUserMustChangeCode">
            <source>(musi zmienić kod)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCodeShown">
            <source>ustawiony w programie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCodeCollision">
            <source>taki sam jak u innego użytkownika</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCodeFromModule">
            <source>nadany w module (program go nie zna)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolCodeOther">
            <source>stan %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolScheduleAlways">
            <source>dostęp</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolScheduleNever">
            <source>brak dostępu</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolScheduleWeekly">
            <source>tygodniowy %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchDailyHeader">
            <source>harmonogramy dzienne (%s):</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchWeeklyHeader">
            <source>harmonogramy tygodniowe (%s):</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExceptionsHeader">
            <source>wyjątki (w kolejności priorytetu):</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchEveryYear">
            <source>(co roku)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchNoChange">
            <source>bez zmian</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExcDailyHeader">
            <source>wyjątkowe harmonogramy dzienne:</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchGiveYes">
            <source>(podaj --yes, aby usunąć)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchWrongArgs">
            <source>złe argumenty operacji %s</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchUnknownOp">
            <source>nieznana operacja „%s”</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchNoOp">
            <source>nie podano operacji</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchDailyAdded">
            <source>dodano harmonogram dzienny %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchDailyRemoved">
            <source>usunięto harmonogram dzienny %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchDailyRenamed">
            <source>zmieniono nazwę harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchFrameAdded">
            <source>dodano ramkę %d harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchFrameSet">
            <source>ustawiono ramkę %d harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchFrameRemoved">
            <source>usunięto ramkę %d harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchWeeklyAdded">
            <source>dodano harmonogram tygodniowy %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchWeeklyRemoved">
            <source>usunięto harmonogram tygodniowy %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchWeeklyRenamed">
            <source>zmieniono nazwę harmonogramu tygodniowego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchWeeklySet">
            <source>ustawiono harmonogram tygodniowy %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExceptionAdded">
            <source>dodano wyjątek %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExceptionChanged">
            <source>zmieniono wyjątek %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExceptionRemoved">
            <source>usunięto wyjątek %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExceptionMoved">
            <source>przeniesiono wyjątek %d na pozycję %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExceptionValueSet">
            <source>ustawiono wartość harmonogramu tygodniowego %d w wyjątku %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExcDailyAdded">
            <source>dodano wyjątkowy harmonogram dzienny %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExcDailyRemoved">
            <source>usunięto wyjątkowy harmonogram dzienny %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExcDailyRenamed">
            <source>zmieniono nazwę wyjątkowego harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExcFrameAdded">
            <source>dodano ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExcFrameSet">
            <source>ustawiono ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchExcFrameRemoved">
            <source>usunięto ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchUserAssigned">
            <source>przypisano harmonogram użytkownikowi %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSchGroupAssigned">
            <source>przypisano harmonogram grupie %d</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolExpNobody">
            <source>nikt nie przejdzie</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolExpVerdict">
            <source>werdykt</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleModule">
            <source>moduł</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleUser">
            <source>użytkownik</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleDoor">
            <source>przejście</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleRecord">
            <source>rekord</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleState">
            <source>stan</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleGroup">
            <source>grupa</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleLimit">
            <source>limit</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleWeekly">
            <source>harmonogram tygodniowy</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleException">
            <source>wyjątek</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleDay">
            <source>dzień</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolRuleFrame">
            <source>ramka</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReportOneFormat">
            <source>podaj jedną z opcji --pdf, --csv, --slk i --xlsx.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReportCannotWrite">
            <source>nie można zapisać %s (%s).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReportNothing">
            <source>brak zdarzeń do raportu: nie zapisano pliku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReportRows">
            <source>%d zdarzenie|%d zdarzenia|%d zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolReportPages">
            <source>na %d stronie|na %d stronach|na %d stronach</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolArchiveNeedsConfig">
            <source>podaj --config F.kkd (archiwizacja działa według jej ustawień).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolArchiveBusy">
            <source>zdarzenia z %s archiwizuje teraz %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolAnotherProgram">
            <source>inny program</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolProgramProcess">
            <source>%s (proces %d)</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolArchiveFailed">
            <source>archiwizacja do %s nie powiodła się (%s); nie pozostawiono pliku, a następna archiwizacja zacznie od tego samego zdarzenia.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolArchiveNothing">
            <source>brak nowych zdarzeń: nie zapisano pliku</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolArchiveRows">
            <source>zarchiwizowano %d zdarzenie|zarchiwizowano %d zdarzenia|zarchiwizowano %d zdarzeń</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolSaveReadOnly">
            <source>Nie można zapisać %s: plik jest tylko do odczytu, więc pozostawiono go bez zmian.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolNoBackup">
            <source>uwaga: nie udało się zrobić kopii zapasowej %s w %s (%s).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolEventDbLocked">
            <source>baza zdarzeń %s jest zablokowana przez %s.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolOutputIsReadInput">
            <source>Nie można zapisać %s: to plik, który to polecenie czyta, więc pozostawiono go bez zmian.</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolOutputLoop">
            <source>Nie można zapisać %s: nie da się dojść do pliku (pętla dowiązań symbolicznych).</source>
            <translation type="unfinished"></translation>
        </message>
        <message id="kToolStNoModuleAnswered">
            <source>żaden moduł nie odpowiedział</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
</TS>
