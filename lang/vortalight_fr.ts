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
            <extracomment>Program &quot;%s&quot; is already running!</extracomment>
            <translation>Le programme &quot;%s&quot; est déjà en cours d'exécution !</translation>
        </message>
        <message id="kMenuFile">
            <source>Plik</source>
            <extracomment>File</extracomment>
            <translation>Fichier</translation>
        </message>
        <message id="kNew">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Nouveau</translation>
        </message>
        <message id="kOpen">
            <source>Otwórz</source>
            <extracomment>Open</extracomment>
            <translation>Ouvrir</translation>
        </message>
        <message id="kSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Enregistrer</translation>
        </message>
        <message id="kSaveAs">
            <source>Zapisz jako...</source>
            <extracomment>Save as...</extracomment>
            <translation>Enregistrer sous...</translation>
        </message>
        <message id="kProgramAccess">
            <source>Dostęp do programu</source>
            <extracomment>Program access</extracomment>
            <translation>Accès au programme</translation>
        </message>
        <message id="kChangePassword">
            <source>Zmiana hasła</source>
            <extracomment>Change password</extracomment>
            <translation>Changer le mot de passe</translation>
        </message>
        <message id="kProgramUsers">
            <source>Użytkownicy programu</source>
            <extracomment>Program users</extracomment>
            <translation>Utilisateurs du programme</translation>
        </message>
        <message id="kDataKey">
            <source>Klucz kodowania danych</source>
            <extracomment>Data encoding key</extracomment>
            <translation>Clé de chiffrement des données</translation>
        </message>
        <message id="kClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Fermer</translation>
        </message>
        <message id="kExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Quitter</translation>
        </message>
        <message id="kMenuModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modules</translation>
        </message>
        <message id="kModulesList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Liste des modules</translation>
        </message>
        <message id="kMenuUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utilisateurs</translation>
        </message>
        <message id="kUsersList">
            <source>Lista użytkowników</source>
            <extracomment>Users list</extracomment>
            <translation>Liste des utilisateurs</translation>
        </message>
        <message id="kMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Événements</translation>
        </message>
        <message id="kEventsList">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Liste des événements</translation>
        </message>
        <message id="kMenuSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Paramètres</translation>
        </message>
        <message id="kSystemSettings">
            <source>Ustawienia systemu</source>
            <extracomment>System settings</extracomment>
            <translation>Paramètres du système</translation>
        </message>
        <message id="kSchedules">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Plannings</translation>
        </message>
        <message id="kReadAll">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lecture</translation>
        </message>
        <message id="kWriteAll">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Écriture</translation>
        </message>
        <message id="kMenuOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Autre</translation>
        </message>
        <message id="kSetTimeAll">
            <source>Ustawić czas we wszystkich modułach</source>
            <extracomment>Set time in all modules</extracomment>
            <translation>Régler l'heure dans tous les modules</translation>
        </message>
        <message id="kSitePlans">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Plans</translation>
        </message>
        <message id="kPresenceReport">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Rapport de présence</translation>
        </message>
        <message id="kPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Contrôle de présence</translation>
        </message>
        <message id="kMenuHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Aide</translation>
        </message>
        <message id="kHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Aide</translation>
        </message>
        <message id="kAbout">
            <source>O programie</source>
            <extracomment>About...</extracomment>
            <translation>À propos</translation>
        </message>
        <message id="kLicence">
            <source>Licencja...</source>
            <extracomment>License...</extracomment>
            <translation>Licence...</translation>
        </message>
        <message id="kLicenceTitle">
            <source>Licencja</source>
            <extracomment>Licence</extracomment>
            <translation>Licence</translation>
        </message>
        <message id="kDocumentMissing">
            <source>Nie można otworzyć pliku %s. Dokumenty programu są instalowane razem z nim.</source>
            <extracomment>Cannot open the file %s. The program's documents are installed together with it.</extracomment>
            <translation>Impossible d'ouvrir le fichier %s. Les documents du programme sont installés avec lui.</translation>
        </message>
        <message id="kNotAvailableYet">
            <source>Ta funkcja nie jest jeszcze dostępna w tej wersji programu.</source>
            <extracomment>This function is not available yet in this version of the program.</extracomment>
            <translation>Cette fonction n'est pas encore disponible dans cette version du programme.</translation>
        </message>
        <message id="kShowIdentifier">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Afficher</translation>
        </message>
        <message id="kHintSave">
            <source>Zapis danych do pliku konfiguracyjnego</source>
            <extracomment>Save data to configuration file</extracomment>
            <translation>Enregistrement des données dans le fichier de configuration</translation>
        </message>
        <message id="kHintModules">
            <source>Struktura konfiguracji</source>
            <extracomment>Configuration structure</extracomment>
            <translation>Structure de la configuration</translation>
        </message>
        <message id="kHintUsers">
            <source>Lista użytkowników i grupy</source>
            <extracomment>Groups and user lists</extracomment>
            <translation>Liste des utilisateurs et groupes</translation>
        </message>
        <message id="kHintEvents">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Liste des événements</translation>
        </message>
        <message id="kHintPort">
            <source>Włączenie/wyłączenie portu RS</source>
            <extracomment>Enable/disable RS port</extracomment>
            <translation>Activer/désactiver le port RS</translation>
        </message>
        <message id="kHintStatusPath">
            <source>Położenie pliku konfiguracyjengo</source>
            <extracomment>Location of configuration file</extracomment>
            <translation>Emplacement du fichier de configuration</translation>
        </message>
        <message id="kHintRx">
            <source>Sygnalizacja poprawnej komunikacji z urządzeniem</source>
            <extracomment>Indication of proper communication with device</extracomment>
            <translation>Indication de la communication correcte avec l'appareil</translation>
        </message>
        <message id="kHintSchedules">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Plannings d'accès des utilisateurs</translation>
        </message>
        <message id="kHintWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Écriture de toutes les données</translation>
        </message>
        <message id="kHintReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Lecture de toutes les données</translation>
        </message>
        <message id="kAskReadAll">
            <source>Czy odczytać dane ze wszystkich modułów?</source>
            <extracomment>Read data from all of the modules?</extracomment>
            <translation>Lire les données de tous les modules ?</translation>
        </message>
        <message id="kAskNotSynchronised">
            <source>Dane systemu nie są synchronizowane!Zapis z włączoną funkcją &quot;Zapisz tylko zmiany&quot; jest niemożliwyCzy zapisać wszystkie dane do modułu?</source>
            <extracomment>The system data are not synchronised!
Saving with &quot;Save only changes&quot; switched on is impossible
Write all data to the module?</extracomment>
            <translation>Les données du système ne sont pas synchronisées !
L'écriture avec la fonction &quot;Écrire uniquement les modifications&quot; activée est impossible
Écrire toutes les données dans le module ?</translation>
        </message>
        <message id="kAskWriteAll">
            <source>Czy zapisać dane do wszystkich modułów?</source>
            <extracomment>Save data to all modules?</extracomment>
            <translation>Écrire les données dans tous les modules ?</translation>
        </message>
        <message id="kSetTimeTitle">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Commande de réglage de l'heure</translation>
        </message>
        <message id="kAboutText">
            <source> Konfigurator modułów kontrolera przejścia</source>
            <extracomment> Access controller module configurator</extracomment>
            <translation> Configurateur des modules de contrôleur de passage</translation>
        </message>
        <message id="kVersionLabel">
            <source>Wersja </source>
            <extracomment>Version </extracomment>
            <translation>Version </translation>
        </message>
        <message id="kUnsupportedFirmware">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Ce programme ne prend pas en charge ces modules.
Vous devez installer une version plus récente !</translation>
        </message>
        <message id="kOldFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Mettez à jour le micrologiciel des modules vers la version %s ou plus récente !</translation>
        </message>
        <message id="kFileFilter">
            <source>Plik konfiguracyjny (*.kkd)</source>
            <extracomment>Configuration file (*.kkd)</extracomment>
            <translation>Fichier de configuration (*.kkd)</translation>
        </message>
        <message id="kSaveFilter">
            <source>Zapis pliku konfiguracyjnego (*.kkd)</source>
            <extracomment>Save configuration file (*.kkd)</extracomment>
            <translation>Enregistrement du fichier de configuration (*.kkd)</translation>
        </message>
        <message id="kSaveAsTitle">
            <source>Zapis nowego pliku konfiguracyjnego</source>
            <extracomment>Save new configuration file</extracomment>
            <translation>Enregistrement d'un nouveau fichier de configuration</translation>
        </message>
        <message id="kFileVersion">
            <source>Program nie obsługuje tej wersji plików!</source>
            <extracomment>File version incompatible with softwere version!</extracomment>
            <translation>Le programme ne prend pas en charge cette version de fichier !</translation>
        </message>
        <message id="kFileInvalid">
            <source>Niepoprawny plik konfiguracyjny %s</source>
            <extracomment>Incorrect configuration file %s</extracomment>
            <translation>Fichier de configuration incorrect %s</translation>
        </message>
        <message id="kAskOverwrite">
            <source>Ten plik (%s) już istnieje.Czy nadpisać ten plik?</source>
            <extracomment>This file (%s) already exists.
Overwrite this file?</extracomment>
            <translation>Ce fichier (%s) existe déjà.
Écraser ce fichier ?</translation>
        </message>
        <message id="kAskSaveChanges">
            <source>Dane do pliku konfiguracyjnego nie zostały zapisaneCzy zapisać dane do pliku?</source>
            <extracomment>The data have not been saved to the configuration file
Save the data to the file?</extracomment>
            <translation>Les données n'ont pas été enregistrées dans le fichier de configuration
Enregistrer les données dans le fichier ?</translation>
        </message>
        <message id="kAskQuit">
            <source>Czy zakończyć działanie programu?</source>
            <extracomment>Are you sure to quit the program ?</extracomment>
            <translation>Quitter le programme ?</translation>
        </message>
        <message id="kAskQuitNotUploaded">
            <source>Dane nie zostały zapisane do modułów.Czy zakończyć działanie programu?</source>
            <extracomment>The data have not been written to the modules.
Exit the program?</extracomment>
            <translation>Les données n'ont pas été écrites dans les modules.
Quitter le programme ?</translation>
        </message>
        <message id="kCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kLogin">
            <source>Login</source>
            <extracomment>Login</extracomment>
            <translation>Identifiant</translation>
        </message>
        <message id="kPassword">
            <source>Hasło</source>
            <extracomment>Password</extracomment>
            <translation>Mot de passe</translation>
        </message>
        <message id="kProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Mot de passe du programme</translation>
        </message>
        <message id="kEnterProgramPassword">
            <source>Wprowadź hasło programu</source>
            <extracomment>Enter program password</extracomment>
            <translation>Saisissez le mot de passe du programme</translation>
        </message>
        <message id="kFileKeyTitle">
            <source>Ten plik posiada inny klucz kodowania danych</source>
            <extracomment>This file has different data encoding key</extracomment>
            <translation>Ce fichier a une autre clé de chiffrement des données</translation>
        </message>
        <message id="kCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Code</translation>
        </message>
        <message id="kUserPasswordChange">
            <source>Zmiana hasła użytkownika</source>
            <extracomment>User password change</extracomment>
            <translation>Changement du mot de passe de l'utilisateur</translation>
        </message>
        <message id="kNewPassword">
            <source>Nowe hasło</source>
            <extracomment>New password</extracomment>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message id="kRepeatPassword">
            <source>Powtórz hasło</source>
            <extracomment>Repeat password</extracomment>
            <translation>Répétez le mot de passe</translation>
        </message>
        <message id="kKeyChange">
            <source>Zmiana klucza kodowania danych</source>
            <extracomment>Data encoding key change</extracomment>
            <translation>Changement de la clé de chiffrement des données</translation>
        </message>
        <message id="kIncorrectPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Mot de passe du programme incorrect</translation>
        </message>
        <message id="kPasswordTooShort">
            <source>Hasło musi posiadać min 5 znaków</source>
            <extracomment>Password must consist of at least 5 characters</extracomment>
            <translation>Le mot de passe doit comporter au moins 5 caractères</translation>
        </message>
        <message id="kPasswordsDiffer">
            <source>Hasło musi być identyczne w obu polach</source>
            <extracomment>New and repeated password must match</extracomment>
            <translation>Le mot de passe doit être identique dans les deux champs</translation>
        </message>
        <message id="kPasswordChanged">
            <source>Zmieniono hasło użytkownika </source>
            <extracomment>User password changed </extracomment>
            <translation>Mot de passe de l'utilisateur changé </translation>
        </message>
        <message id="kKeyChanged">
            <source>Zmieniono klucz kodowania plików</source>
            <extracomment>Data encoding key changed</extracomment>
            <translation>Clé de chiffrement des fichiers changée</translation>
        </message>
        <message id="kColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N°</translation>
        </message>
        <message id="kColUserName">
            <source>Nazwa użytkownika</source>
            <extracomment>User name</extracomment>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message id="kUserAuthority">
            <source>Uprawnienia użytkownika</source>
            <extracomment>User authority level</extracomment>
            <translation>Droits de l'utilisateur</translation>
        </message>
        <message id="kServiceRights">
            <source>Uprawnienia serwisowe</source>
            <extracomment>Service rights</extracomment>
            <translation>Droits de service</translation>
        </message>
        <message id="kAccessTo">
            <source>Dostęp do :</source>
            <extracomment>Access to:</extracomment>
            <translation>Accès à :</translation>
        </message>
        <message id="kRightModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>État du module</translation>
        </message>
        <message id="kConfigFile">
            <source>Plik konfiguracyjny</source>
            <extracomment>Configuration file</extracomment>
            <translation>Fichier de configuration</translation>
        </message>
        <message id="kLoginTooShort">
            <source>Login musi posiadać min. 5 znaków</source>
            <extracomment>Login must contain at least 5 chars</extracomment>
            <translation>L'identifiant doit comporter au moins 5 caractères</translation>
        </message>
        <message id="kFileRequired">
            <source>Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!</source>
            <extracomment>This user of the program have to have an assigned configuration file!</extracomment>
            <translation>Cet utilisateur du programme doit avoir un fichier de configuration attribué !</translation>
        </message>
        <message id="kPageInformation">
            <source>Informacje</source>
            <extracomment>Information</extracomment>
            <translation>Informations</translation>
        </message>
        <message id="kPageCommunication">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Communication</translation>
        </message>
        <message id="kPageEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Événements</translation>
        </message>
        <message id="kPageInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>entrée d'information</translation>
        </message>
        <message id="kPageOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Autre</translation>
        </message>
        <message id="kPageLanguages">
            <source>Wersje językowe</source>
            <extracomment>Language versions</extracomment>
            <translation>Versions linguistiques</translation>
        </message>
        <message id="kDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Description</translation>
        </message>
        <message id="kRsPort">
            <source>Numer portu RS</source>
            <extracomment>RS232 port number</extracomment>
            <translation>Numéro du port RS</translation>
        </message>
        <message id="kSystemId">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Identifiant du système</translation>
        </message>
        <message id="kExportFolder">
            <source>Katalog eksportu danych</source>
            <extracomment>Data folder</extracomment>
            <translation>Dossier d'export des données</translation>
        </message>
        <message id="kDefaultFolder">
            <source>Katalog domyślny</source>
            <extracomment>Default folder</extracomment>
            <translation>Dossier par défaut</translation>
        </message>
        <message id="kEventsReadout">
            <source>Odczyt zdarzeń</source>
            <extracomment>Events readout</extracomment>
            <translation>Lecture des événements</translation>
        </message>
        <message id="kLinesInFile">
            <source>Ilość linii w pliku eksportu</source>
            <extracomment>Number of lines in export file</extracomment>
            <translation>Nombre de lignes du fichier d'export</translation>
        </message>
        <message id="kAutoExport">
            <source>Automatyczny eksport zdarzeń</source>
            <extracomment>Automatic events export</extracomment>
            <translation>Export automatique des événements</translation>
        </message>
        <message id="kExportFormat">
            <source>Eksportuj dane w formacie:</source>
            <extracomment>Export data in format:</extracomment>
            <translation>Exporter les données au format :</translation>
        </message>
        <message id="kCsv">
            <source>  CSV</source>
            <extracomment>  CSV</extracomment>
            <translation>  CSV</translation>
        </message>
        <message id="kExcel">
            <source>  Excel</source>
            <extracomment>  Excel</extracomment>
            <translation>  Excel</translation>
        </message>
        <message id="kExportScope">
            <source>Zakres eksportu</source>
            <extracomment>Scope of export</extracomment>
            <translation>Étendue de l'export</translation>
        </message>
        <message id="kAllEvents">
            <source>Wszystkie zdarzenia</source>
            <extracomment>All events</extracomment>
            <translation>Tous les événements</translation>
        </message>
        <message id="kNewEvents">
            <source>Nowe zdarzenia</source>
            <extracomment>New events</extracomment>
            <translation>Nouveaux événements</translation>
        </message>
        <message id="kEveryDay">
            <source>Codziennie</source>
            <extracomment>Everyday</extracomment>
            <translation>Tous les jours</translation>
        </message>
        <message id="kDayOfWeek">
            <source>Dzień tygodnia</source>
            <extracomment>Day of the week</extracomment>
            <translation>Jour de la semaine</translation>
        </message>
        <message id="kEveryMonth">
            <source>Każdego miesiąca :</source>
            <extracomment>Every month:</extracomment>
            <translation>Chaque mois :</translation>
        </message>
        <message id="kAtTime">
            <source>O godzinie:</source>
            <extracomment>At:</extracomment>
            <translation>À :</translation>
        </message>
        <message id="kInterval">
            <source>Interwał [gg]:</source>
            <extracomment>Interval [hh]:</extracomment>
            <translation>Intervalle [hh] :</translation>
        </message>
        <message id="kInfoInputDefinition">
            <source>Definicja zdarzeń z wejść informacyjnych</source>
            <extracomment>Definition of events from information inputs </extracomment>
            <translation>Définition des événements des entrées d'information</translation>
        </message>
        <message id="kInformationN">
            <source>Informacja %d</source>
            <extracomment>Information %d</extracomment>
            <translation>Information %d</translation>
        </message>
        <message id="kSaveOnlyChanges">
            <source>Zapisz tylko zmiany</source>
            <extracomment>Save only changes</extracomment>
            <translation>Écrire uniquement les modifications</translation>
        </message>
        <message id="kUsersSync">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Synchronisation des utilisateurs</translation>
        </message>
        <message id="kTimePattern">
            <source>Wzorzec czasu (PC-&gt;Vorta-C2)</source>
            <extracomment>Time pattern (PC-&gt;Vorta-C2)</extracomment>
            <translation>Référence horaire (PC-&gt;Vorta-C2)</translation>
        </message>
        <message id="kUniqueLedger">
            <source>Unikalny nr księgowy</source>
            <extracomment>Unique ledger number</extracomment>
            <translation>N° comptable unique</translation>
        </message>
        <message id="kClearHistory">
            <source>Kasuj historię otwartych plików konfiguracyjnych</source>
            <extracomment>Cancel the history of opened configuration files</extracomment>
            <translation>Effacer l'historique des fichiers de configuration ouverts</translation>
        </message>
        <message id="kApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Appliquer</translation>
        </message>
        <message id="kAvailableLanguages">
            <source>Dostępne wersje językowe</source>
            <extracomment>Available language versions</extracomment>
            <translation>Versions linguistiques disponibles</translation>
        </message>
        <message id="kIncorrectValue">
            <source>Niepoprawna wartość!</source>
            <extracomment>Incorrect value!</extracomment>
            <translation>Valeur incorrecte !</translation>
        </message>
        <message id="kChooseFolder">
            <source>Dokonaj wyboru katalogu:</source>
            <extracomment>Choose a folder:</extracomment>
            <translation>Choisissez un dossier :</translation>
        </message>
        <message id="kAskCreateFolder">
            <source>Podany katalog nie istnieje. Czy utworzyć katalog?</source>
            <extracomment>Folder does not exist. Create folder?</extracomment>
            <translation>Le dossier indiqué n'existe pas. Créer le dossier ?</translation>
        </message>
        <message id="kEnterValidId">
            <source>Wpisz prawidłowy identyfikator systemu!</source>
            <extracomment>Enter valid system identifier!</extracomment>
            <translation>Saisissez un identifiant du système valide !</translation>
        </message>
        <message id="kAskChangeId">
            <source>Uwaga! Brak łączności z niektórymi modułami.Zmiana identyfikatora teraz spowoduje konieczność rejestracji modułów po ponownym uzyskaniu połączenia.Czy zmienić identyfikator?</source>
            <extracomment>Warning! Some modules cannot be reached.
Changing the identifier now will require registering those modules once the connection is back.
Change the identifier?</extracomment>
            <translation>Attention ! Pas de liaison avec certains modules.
Changer l'identifiant maintenant obligera à enregistrer ces modules une fois la liaison rétablie.
Changer l'identifiant ?</translation>
        </message>
        <message id="kIdNotChanged">
            <source>Identyfikator nie został zmieniony</source>
            <extracomment>Identifier not changed</extracomment>
            <translation>L'identifiant n'a pas été changé</translation>
        </message>
        <message id="kLoadingData">
            <source>Trwa ładowanie danych ...</source>
            <extracomment>Loading data ...</extracomment>
            <translation>Chargement des données ...</translation>
        </message>
        <message id="kMonday">
            <source>Poniedziałek</source>
            <extracomment>Monday</extracomment>
            <translation>Lundi</translation>
        </message>
        <message id="kTuesday">
            <source>Wtorek</source>
            <extracomment>Tuesday</extracomment>
            <translation>Mardi</translation>
        </message>
        <message id="kWednesday">
            <source>Środa</source>
            <extracomment>Wednesday</extracomment>
            <translation>Mercredi</translation>
        </message>
        <message id="kThursday">
            <source>Czwartek</source>
            <extracomment>Thursday</extracomment>
            <translation>Jeudi</translation>
        </message>
        <message id="kFriday">
            <source>Piątek</source>
            <extracomment>Friday</extracomment>
            <translation>Vendredi</translation>
        </message>
        <message id="kSaturday">
            <source>Sobota</source>
            <extracomment>Saturday</extracomment>
            <translation>Samedi</translation>
        </message>
        <message id="kSunday">
            <source>Niedziela</source>
            <extracomment>Sunday</extracomment>
            <translation>Dimanche</translation>
        </message>
        <message id="kColoursTitle">
            <source>Ustawienie kolorów zdarzeń</source>
            <extracomment>Setting event colours</extracomment>
            <translation>Réglage des couleurs des événements</translation>
        </message>
        <message id="kEventType">
            <source>Typ zdarzeń: </source>
            <extracomment>Event type: </extracomment>
            <translation>Type d'événements : </translation>
        </message>
        <message id="kUseColours">
            <source>Użyj kolorów zdarzeń</source>
            <extracomment>Colours using for events</extracomment>
            <translation>Utiliser les couleurs des événements</translation>
        </message>
        <message id="kColourGlobalBg">
            <source>Kolor tła listy zdarzeń globalnych</source>
            <extracomment>Background colour of global events list</extracomment>
            <translation>Couleur de fond de la liste globale des événements</translation>
        </message>
        <message id="kColourModuleBg">
            <source>Kolor tła listy zdarzeń z wybranego modułu</source>
            <extracomment>Background colour of selected module events list</extracomment>
            <translation>Couleur de fond de la liste des événements du module choisi</translation>
        </message>
        <message id="kColourAlarms">
            <source>Alarmowe</source>
            <extracomment>Alarms</extracomment>
            <translation>Alarmes</translation>
        </message>
        <message id="kColourGranted">
            <source>Udzielenie dostępu</source>
            <extracomment>Access granted</extracomment>
            <translation>Accès accordé</translation>
        </message>
        <message id="kColourDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Accès refusé</translation>
        </message>
        <message id="kColourSystem">
            <source>Systemowe</source>
            <extracomment>System</extracomment>
            <translation>Système</translation>
        </message>
        <message id="kColourTampers">
            <source>Sabotaże</source>
            <extracomment>Tampers</extracomment>
            <translation>Sabotages</translation>
        </message>
        <message id="kColourModuleParams">
            <source>Modyfikacja parametrów modułu</source>
            <extracomment>Modify module parameters</extracomment>
            <translation>Modification des paramètres du module</translation>
        </message>
        <message id="kColourUserParams">
            <source>Modyfikacja parametrów użytkownika</source>
            <extracomment>Modify user parameters</extracomment>
            <translation>Modification des paramètres de l'utilisateur</translation>
        </message>
        <message id="kColourProgram">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Événements du programme</translation>
        </message>
        <message id="kNewConfigTitle">
            <source>Nowy plik konfiguracyjny</source>
            <extracomment>New configuration file</extracomment>
            <translation>Nouveau fichier de configuration</translation>
        </message>
        <message id="kSystemName">
            <source>Nazwa systemu</source>
            <extracomment>System name</extracomment>
            <translation>Nom du système</translation>
        </message>
        <message id="kSystemDescription">
            <source>Opis systemu</source>
            <extracomment>System description</extracomment>
            <translation>Description du système</translation>
        </message>
        <message id="kNewModules">
            <source>Nowe moduły</source>
            <extracomment>New modules</extracomment>
            <translation>Nouveaux modules</translation>
        </message>
        <message id="kFind">
            <source>Wyszukaj</source>
            <extracomment>Find</extracomment>
            <translation>Rechercher</translation>
        </message>
        <message id="kAskReplaceFile">
            <source>Plik z danymi o tej nazwie już istnieje!</source>
            <extracomment>A data file of this name already exists!</extracomment>
            <translation>Un fichier de données de ce nom existe déjà !</translation>
        </message>
        <message id="kAskReplaceFile2">
            <source>Czy zastąpić plik konfiguracyjny?</source>
            <extracomment>Replace the configuration file?</extracomment>
            <translation>Remplacer le fichier de configuration ?</translation>
        </message>
        <message id="kStop">
            <source>Stop</source>
            <extracomment>Stop</extracomment>
            <translation>Arrêt</translation>
        </message>
        <message id="kBusTitle">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Communication</translation>
        </message>
        <message id="kQuality">
            <source>Jakość łączności [%]</source>
            <extracomment>Communication quality [%]</extracomment>
            <translation>Qualité de la liaison [%]</translation>
        </message>
        <message id="kErrors">
            <source>Ilość błędów</source>
            <extracomment>Errors amount</extracomment>
            <translation>Nombre d'erreurs</translation>
        </message>
        <message id="kClear">
            <source>Kasuj</source>
            <extracomment>Clear</extracomment>
            <translation>Effacer</translation>
        </message>
        <message id="kSystemIdentifierJob">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Identifiant du système</translation>
        </message>
        <message id="kDataComparison">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Comparaison des données</translation>
        </message>
        <message id="kFileSaveFailed">
            <source>Nie udało się zapisać pliku %s</source>
            <extracomment>Could not save the file %s</extracomment>
            <translation>Impossible d'enregistrer le fichier %s</translation>
        </message>
        <message id="kFileOpenFailed">
            <source>Nie można otworzyć pliku %s</source>
            <extracomment>Cannot open the file %s</extracomment>
            <translation>Impossible d'ouvrir le fichier %s</translation>
        </message>
        <message id="kAccessFileFailed">
            <source>Nie udało się zapisać pliku dostępu do programu</source>
            <extracomment>Could not save the program access file</extracomment>
            <translation>Impossible d'enregistrer le fichier d'accès au programme</translation>
        </message>
        <message id="kNoConverterPorts">
            <source>Brak portów</source>
            <extracomment>No ports</extracomment>
            <translation>Aucun port</translation>
        </message>
        <message id="kLinkClosedByIdentifier">
            <source>Połączenie z modułami zostało zamknięte: identyfikator systemu &quot;%s&quot; nie zaczyna się od czterech liter lub cyfr. Wpisz prawidłowy identyfikator systemu w ustawieniach (zakładka Komunikacja).</source>
            <extracomment>The connection with the modules was closed: the system identifier &quot;%s&quot; does not start with four letters or digits. Enter a valid system identifier in the settings (Communication page).</extracomment>
            <translation>La liaison avec les modules a été fermée : l'identifiant du système &quot;%s&quot; ne commence pas par quatre lettres ou chiffres. Saisissez un identifiant du système valide dans les paramètres (page Communication).</translation>
        </message>
        <message id="kConfigOpenElsewhere">
            <source>Plik %s jest otwarty w programie %s (proces %s).</source>
            <extracomment>The file %s is open in the program %s (process %s).</extracomment>
            <translation>Le fichier %s est ouvert dans le programme %s (processus %s).</translation>
        </message>
        <message id="kConfigSavedElsewhere">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %s).</source>
            <extracomment>The file %s is being saved by the program %s (process %s).</extracomment>
            <translation>Le fichier %s est en cours d'enregistrement par le programme %s (processus %s).</translation>
        </message>
        <message id="kConfigLockedUnknown">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>Le fichier %s est en cours d'enregistrement par un autre programme.</translation>
        </message>
        <message id="kFieldCharacterUnfit">
            <source>%s: znaku &quot;%s&quot; nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej Windows-1250)</source>
            <extracomment>%s: the character &quot;%s&quot; cannot be saved in the configuration file (only characters of code page Windows-1250)</extracomment>
            <translation>%s : le caractère &quot;%s&quot; ne peut pas être enregistré dans le fichier de configuration (uniquement les caractères de la page de codes Windows-1250)</translation>
        </message>
        <message id="kFieldTooLong">
            <source>%s: tekst dłuższy niż %d znaków</source>
            <extracomment>%s: text longer than %d characters</extracomment>
            <translation>%s : texte de plus de %d caractères</translation>
        </message>
        <message id="kBackupNotMade">
            <source>Plik %s zapisano, ale kopii zapasowej nie udało się utworzyć w %s (%s).</source>
            <extracomment>The file %s was saved, but its backup copy could not be made in %s (%s).</extracomment>
            <translation>Le fichier %s a été enregistré, mais sa copie de sauvegarde n'a pas pu être créée dans %s (%s).</translation>
        </message>
        <message id="kFileSavedLead">
            <source>Zapisano do pliku:</source>
            <extracomment>Saved to file:</extracomment>
            <translation>Enregistré dans le fichier :</translation>
        </message>
        <message id="kOpenFolderAsk">
            <source>Czy otworzyć folder z plikiem?</source>
            <extracomment>Open the folder with the file?</extracomment>
            <translation>Ouvrir le dossier contenant le fichier ?</translation>
        </message>
        <message id="kOpenFolderFailed">
            <source>Nie udało się otworzyć folderu %s.</source>
            <extracomment>The folder %s could not be opened.</extracomment>
            <translation>Impossible d'ouvrir le dossier %s.</translation>
        </message>
    </context>
    <context>
        <name>link</name>
        <message id="kConverterName">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Convertisseur USB &lt;--&gt; RS485</translation>
        </message>
        <message id="kReaderA">
            <source>A</source>
            <extracomment>A</extracomment>
            <translation>A</translation>
        </message>
        <message id="kReaderB">
            <source>B</source>
            <extracomment>B</extracomment>
            <translation>B</translation>
        </message>
        <message id="kPortOpenError">
            <source>Błąd otwarcia portu </source>
            <extracomment>Port opening error </extracomment>
            <translation>Erreur d'ouverture du port </translation>
        </message>
        <message id="kScanTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Recherche des modules de contrôleur de passage</translation>
        </message>
        <message id="kScanCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Nombre de modules détectés :</translation>
        </message>
        <message id="kScanPortLost">
            <source>Port %s zamknął się w trakcie wyszukiwania (przy adresie %d).</source>
            <extracomment>The port %s closed during the search (at address %d).</extracomment>
            <translation>Le port %s s'est fermé pendant la recherche (à l'adresse %d).</translation>
        </message>
        <message id="kPortNotChosen">
            <source>Nie wybrano portu.</source>
            <extracomment>No port chosen.</extracomment>
            <translation>Aucun port choisi.</translation>
        </message>
        <message id="kPortNoAlias">
            <source>Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy.</source>
            <extracomment>The name %s points to no device; &quot;vorta ports&quot; shows the ports of this computer and their names.</extracomment>
            <translation>Le nom %s ne désigne aucun appareil ; &quot;vorta ports&quot; affiche les ports de cet ordinateur et leurs noms.</translation>
        </message>
        <message id="kPortNoDevice">
            <source>Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty.</source>
            <extracomment>The device %s does not exist: check that the converter is connected; &quot;vorta ports&quot; shows the ports.</extracomment>
            <translation>L'appareil %s n'existe pas : vérifiez que le convertisseur est branché ; &quot;vorta ports&quot; affiche les ports.</translation>
        </message>
        <message id="kPortJoinGroup">
            <source>Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie.</source>
            <extracomment>No permission for the device %s: the device belongs to the group %s; add yourself with `sudo usermod -aG %s $USER` and log in again.</extracomment>
            <translation>Pas d'autorisation pour l'appareil %s : l'appareil appartient au groupe %s ; ajoutez-vous avec `sudo usermod -aG %s $USER` et reconnectez-vous.</translation>
        </message>
        <message id="kPortNoPermission">
            <source>Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev programu (70-vortalight.rules) i podłącz konwerter ponownie.</source>
            <extracomment>No permission for the device %s, and its group %s cannot open it either; install the program's udev rule (70-vortalight.rules) and connect the converter again.</extracomment>
            <translation>Pas d'autorisation pour l'appareil %s, et son groupe %s ne peut pas l'ouvrir non plus ; installez la règle udev du programme (70-vortalight.rules) et rebranchez le convertisseur.</translation>
        </message>
        <message id="kPortBusyBy">
            <source>Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with the program %s (PID %d); close that program and try again.</extracomment>
            <translation>L'appareil %s est occupé par le programme %s (PID %d) ; fermez ce programme et réessayez.</translation>
        </message>
        <message id="kPortBusy">
            <source>Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with another program; close it and try again.</extracomment>
            <translation>L'appareil %s est occupé par un autre programme ; fermez-le et réessayez.</translation>
        </message>
        <message id="kPortNotSerial">
            <source>%s nie jest portem szeregowym.</source>
            <extracomment>%s is not a serial port.</extracomment>
            <translation>%s n'est pas un port série.</translation>
        </message>
        <message id="kPortOpenFailed">
            <source>Urządzenie %s nie daje się otworzyć: %s.</source>
            <extracomment>The device %s cannot be opened: %s.</extracomment>
            <translation>Impossible d'ouvrir l'appareil %s : %s.</translation>
        </message>
    </context>
    <context>
        <name>controller</name>
        <message id="kModuleOfAddress">
            <source>Moduł o adresie %s</source>
            <extracomment>Module of address %s</extracomment>
            <translation>Module d'adresse %s</translation>
        </message>
        <message id="kModuleDescription">
            <source>Opis modułu kontrolera przejścia</source>
            <extracomment>Door controller module description</extracomment>
            <translation>Description du module de contrôleur de passage</translation>
        </message>
        <message id="kNotSupportedModules">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Ce programme ne prend pas en charge ces modules.
Vous devez installer une version plus récente !</translation>
        </message>
        <message id="kUpdateFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Mettez à jour le micrologiciel des modules vers la version %s ou plus récente !</translation>
        </message>
        <message id="kOmitted">
            <source>Pominięto</source>
            <extracomment>Ommited</extracomment>
            <translation>Omis</translation>
        </message>
        <message id="kDataEditMode">
            <source>Tryb edycji danych</source>
            <extracomment>Data edit mode</extracomment>
            <translation>Mode d'édition des données</translation>
        </message>
        <message id="kListModel1">
            <source>%s  VORTA-C2   %s</source>
            <extracomment>%s  VORTA-C2   %s</extracomment>
            <translation>%s  VORTA-C2   %s</translation>
        </message>
        <message id="kListModel2">
            <source>%s  VORTA-C2W   %s</source>
            <extracomment>%s  VORTA-C2W   %s</extracomment>
            <translation>%s  VORTA-C2W   %s</translation>
        </message>
        <message id="kListModel3">
            <source>%s  VORTA-C2-P   %s</source>
            <extracomment>%s  VORTA-C2-P   %s</extracomment>
            <translation>%s  VORTA-C2-P   %s</translation>
        </message>
        <message id="kListModel4">
            <source>%s  VORTA-C2W-P   %s</source>
            <extracomment>%s  VORTA-C2W-P   %s</extracomment>
            <translation>%s  VORTA-C2W-P   %s</translation>
        </message>
        <message id="kFirmwareTooOldLine">
            <source>Oprogramowanie modułu (%s) jest za stare do tej operacji; zaktualizuj je do wersji %s lub nowszej</source>
            <extracomment>The module's firmware (%s) is too old for this operation; update it to version %s or newer</extracomment>
            <translation>Le micrologiciel du module (%s) est trop ancien pour cette opération ; mettez-le à jour vers la version %s ou plus récente</translation>
        </message>
    </context>
    <context>
        <name>structure</name>
        <message id="kJobReadOptions">
            <source>Odczyt opcji </source>
            <extracomment>Option readout</extracomment>
            <translation>Lecture des options </translation>
        </message>
        <message id="kJobReadSchedules">
            <source>Odczyt harmonogramów</source>
            <extracomment>Schedules readout</extracomment>
            <translation>Lecture des plannings</translation>
        </message>
        <message id="kJobReadUsers">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Lecture des utilisateurs</translation>
        </message>
        <message id="kJobReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Lecture de toutes les données</translation>
        </message>
        <message id="kJobReadStart">
            <source>Rozpoczęcie odczytu danych</source>
            <extracomment>Start of data readout</extracomment>
            <translation>Début de la lecture des données</translation>
        </message>
        <message id="kJobReadEnd">
            <source>Zakończenie odczytu danych.</source>
            <extracomment>End of data readout</extracomment>
            <translation>Fin de la lecture des données.</translation>
        </message>
        <message id="kJobWriteOptions">
            <source>Zapis opcji </source>
            <extracomment>Option saving</extracomment>
            <translation>Écriture des options </translation>
        </message>
        <message id="kJobWriteSchedules">
            <source>Zapis harmonogramów</source>
            <extracomment>Writing schedules</extracomment>
            <translation>Écriture des plannings</translation>
        </message>
        <message id="kJobWriteUsers">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Écriture des utilisateurs</translation>
        </message>
        <message id="kJobWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Écriture de toutes les données</translation>
        </message>
        <message id="kJobSynchronise">
            <source>Synchronizacja danych</source>
            <extracomment>Data synchronization</extracomment>
            <translation>Synchronisation des données</translation>
        </message>
        <message id="kJobWriteStart">
            <source>Rozpoczęcie zapisu danych</source>
            <extracomment>Start of data saving</extracomment>
            <translation>Début de l'écriture des données</translation>
        </message>
        <message id="kJobWriteEnd">
            <source>Zakończenie zapisu danych.</source>
            <extracomment>End of data saving</extracomment>
            <translation>Fin de l'écriture des données.</translation>
        </message>
        <message id="kJobSchedulesWord">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Plannings</translation>
        </message>
        <message id="kJobRegisterAll">
            <source>Rejestracja wszystkich modułów</source>
            <extracomment>All modules registering</extracomment>
            <translation>Enregistrement de tous les modules</translation>
        </message>
        <message id="kOutcomeWritten">
            <source>zapisano</source>
            <extracomment>written</extracomment>
            <translation>écrit</translation>
        </message>
        <message id="kOutcomeRead">
            <source>odczytano</source>
            <extracomment>read</extracomment>
            <translation>lu</translation>
        </message>
        <message id="kOutcomeNothingToSave">
            <source>brak zmian do zapisania</source>
            <extracomment>no changes to write</extracomment>
            <translation>aucune modification à écrire</translation>
        </message>
        <message id="kOutcomeAlreadyRegistered">
            <source>już zarejestrowany</source>
            <extracomment>already registered</extracomment>
            <translation>déjà enregistré</translation>
        </message>
        <message id="kOutcomeInStep">
            <source>zgodny z programem</source>
            <extracomment>in step with the program</extracomment>
            <translation>conforme au programme</translation>
        </message>
        <message id="kOutcomeSkipped">
            <source>pominięty</source>
            <extracomment>skipped</extracomment>
            <translation>omis</translation>
        </message>
        <message id="kOutcomeNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>non enregistré</translation>
        </message>
        <message id="kOutcomeNoAnswer">
            <source>brak odpowiedzi</source>
            <extracomment>no answer</extracomment>
            <translation>pas de réponse</translation>
        </message>
        <message id="kOutcomeEditMode">
            <source>w trybie edycji danych</source>
            <extracomment>in data edit mode</extracomment>
            <translation>en mode d'édition des données</translation>
        </message>
        <message id="kOutcomeFailed">
            <source>błąd transmisji</source>
            <extracomment>transmission error</extracomment>
            <translation>erreur de transmission</translation>
        </message>
        <message id="kOutcomeInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>interrompu</translation>
        </message>
        <message id="kOutcomeFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>micrologiciel du module trop ancien</translation>
        </message>
        <message id="kJobRegisterOne">
            <source>Rejestracja modułu %s</source>
            <extracomment>Registering module %s</extracomment>
            <translation>Enregistrement du module %s</translation>
        </message>
        <message id="kJobRegisterStart">
            <source>Rozpoczęcie procedury rejestracji modułów</source>
            <extracomment>Start of modules registering procedure</extracomment>
            <translation>Début de la procédure d'enregistrement des modules</translation>
        </message>
        <message id="kJobRegisterEnd">
            <source>Zakończenie procedury rejestracji modułów</source>
            <extracomment>End of module registration procedure</extracomment>
            <translation>Fin de la procédure d'enregistrement des modules</translation>
        </message>
        <message id="kJobNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Le module n'est pas enregistré</translation>
        </message>
        <message id="kJobNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Pas de communication avec le module</translation>
        </message>
        <message id="kJobWriteError">
            <source>Błąd zapisu danych do modułu</source>
            <extracomment>Error during uploading to module</extracomment>
            <translation>Erreur d'écriture des données dans le module</translation>
        </message>
        <message id="kJobNothingToWrite">
            <source>Nie ma nic do zapisu</source>
            <extracomment>Nothing to save</extracomment>
            <translation>Rien à écrire</translation>
        </message>
        <message id="kJobInterrupted">
            <source>Proces przerwany przez użytkownika</source>
            <extracomment>Operation terminated by user</extracomment>
            <translation>Opération interrompue par l'utilisateur</translation>
        </message>
        <message id="kCatOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Sorties</translation>
        </message>
        <message id="kCatInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Entrées</translation>
        </message>
        <message id="kCatDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Passage</translation>
        </message>
        <message id="kCatOptions">
            <source>Opcje</source>
            <extracomment>Options</extracomment>
            <translation>Options</translation>
        </message>
        <message id="kCatLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kCatKeypad">
            <source>Sposób dostępu z terminala</source>
            <extracomment>Access method from keypad</extracomment>
            <translation>Mode d'accès au clavier</translation>
        </message>
        <message id="kCatDst">
            <source>Czas letni/zimowy:</source>
            <extracomment>Summer time (DST):</extracomment>
            <translation>Heure d'été/hiver :</translation>
        </message>
        <message id="kCatTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Format de transmission</translation>
        </message>
        <message id="kRowDaily">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Plan. journ. </translation>
        </message>
        <message id="kRowWeekly">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Plan. hebdo. </translation>
        </message>
        <message id="kRowException">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Exception</translation>
        </message>
        <message id="kCompareTitle">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Comparaison des données</translation>
        </message>
        <message id="kLackOfSync">
            <source>Brak synchronizacji danych!</source>
            <extracomment>Lack of data synchronization!</extracomment>
            <translation>Données non synchronisées !</translation>
        </message>
        <message id="kOutOfStepHint">
            <source>Dane tych modułów różnią się od danych programu: „Komparacja” porównuje je. Zdarzenia są pobierane bez przerwy.</source>
            <extracomment>The data of these modules differ from the program's: &quot;Comparison&quot; compares them. Events are fetched without a break.</extracomment>
            <translation>Les données de ces modules diffèrent de celles du programme : &quot;Comparaison&quot; les compare. Les événements sont relevés sans interruption.</translation>
        </message>
        <message id="kUserConflictRow">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Util.    %00000.5d</translation>
        </message>
        <message id="kProgressAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrompre</translation>
        </message>
        <message id="kProgressTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Suivi</translation>
        </message>
        <message id="kProgressColModule">
            <source>Moduł</source>
            <extracomment>Module</extracomment>
            <translation>Module</translation>
        </message>
        <message id="kProgressColState">
            <source>Stan procesu</source>
            <extracomment>Process state</extracomment>
            <translation>État du processus</translation>
        </message>
        <message id="kProgressOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kAutoAccept">
            <source>Automatycznie akceptuj</source>
            <extracomment>Accept automatically</extracomment>
            <translation>Accepter automatiquement</translation>
        </message>
        <message id="kAutoPresence">
            <source>Obecność w kontrolerze</source>
            <extracomment>Presence in controller</extracomment>
            <translation>Présence dans le contrôleur</translation>
        </message>
        <message id="kAutoCard">
            <source>Kartę/pastylkę</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Carte/iButton</translation>
        </message>
        <message id="kAutoCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Code</translation>
        </message>
        <message id="kNoneChosen">
            <source>Nie wybrano żadnej opcji</source>
            <extracomment>No any selected  options</extracomment>
            <translation>Aucune option choisie</translation>
        </message>
        <message id="kSearchTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Recherche des modules de contrôleur de passage</translation>
        </message>
        <message id="kSearchFoundCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Nombre de modules détectés :</translation>
        </message>
        <message id="kSearchAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrompre</translation>
        </message>
        <message id="kSearchCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kSearchSummary">
            <source>Znaleziono modułów: %d (nowe: %d, z tego systemu: %d, obce: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, of this system: %d, foreign: %d); not answering: %d.</extracomment>
            <translation>Modules trouvés : %d (nouveaux : %d, de ce système : %d, étrangers : %d) ; sans réponse : %d.</translation>
        </message>
        <message id="kSearchSummaryNoSystem">
            <source>Znaleziono modułów: %d (nowe: %d, zarejestrowane w systemie: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, registered in the system: %d); not answering: %d.</extracomment>
            <translation>Modules trouvés : %d (nouveaux : %d, enregistrés dans le système : %d) ; sans réponse : %d.</translation>
        </message>
        <message id="kStructTitle">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Liste des modules</translation>
        </message>
        <message id="kStructColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N°</translation>
        </message>
        <message id="kStructColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Adresse</translation>
        </message>
        <message id="kStructColName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nom du module</translation>
        </message>
        <message id="kStructHintNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Pas de communication avec le module</translation>
        </message>
        <message id="kStructHintNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Le module n'est pas enregistré</translation>
        </message>
        <message id="kStructHintDifferentData">
            <source>Różne dane</source>
            <extracomment>Different data</extracomment>
            <translation>Données différentes</translation>
        </message>
        <message id="kStructHintPcOptions">
            <source>Zmieniono opcje w programie</source>
            <extracomment>Options have been changed in program</extracomment>
            <translation>Options modifiées dans le programme</translation>
        </message>
        <message id="kStructModuleTime">
            <source>Czas modułu</source>
            <extracomment>Module time</extracomment>
            <translation>Heure du module</translation>
        </message>
        <message id="kStructInvalidAddress">
            <source>Niepoprawny adres urządzenia</source>
            <extracomment>Invalid device address</extracomment>
            <translation>Adresse de l'appareil incorrecte</translation>
        </message>
        <message id="kStructAddressTaken">
            <source>Urządzenie o podanym adresie już istnieje</source>
            <extracomment>Device with specified address already exist</extracomment>
            <translation>Un appareil avec cette adresse existe déjà</translation>
        </message>
        <message id="kStructAskRemove">
            <source>Czy chcesz usunąć urządzenie?</source>
            <extracomment>Do you want to remove device?</extracomment>
            <translation>Voulez-vous supprimer l'appareil ?</translation>
        </message>
        <message id="kStructAskRead">
            <source>Czy odczytać opcje z modułu?</source>
            <extracomment>Read options from modules?</extracomment>
            <translation>Lire les options du module ?</translation>
        </message>
        <message id="kStructPortError">
            <source>Błąd otwarcia portu </source>
            <extracomment>Port opening error </extracomment>
            <translation>Erreur d'ouverture du port </translation>
        </message>
        <message id="kStructAskAddress">
            <source>Podaj adres dla nowego urządzenia</source>
            <extracomment>Enter address for new device</extracomment>
            <translation>Saisissez l'adresse du nouvel appareil</translation>
        </message>
        <message id="kStructHintPcSchedules">
            <source>Zmieniono harmonogramy w programie</source>
            <extracomment>Schedules have been modyfied in program</extracomment>
            <translation>Plannings modifiés dans le programme</translation>
        </message>
        <message id="kStructHintPcUsers">
            <source>Zmieniono dane użytkowników w programie</source>
            <extracomment>Users data have been modyfied in program</extracomment>
            <translation>Données des utilisateurs modifiées dans le programme</translation>
        </message>
        <message id="kStructHintModuleOptions">
            <source>Zmieniono opcje modułu</source>
            <extracomment>Module options changed</extracomment>
            <translation>Options du module modifiées</translation>
        </message>
        <message id="kStructHintModuleUsers">
            <source>Zmieniono dane użytkowników modułu</source>
            <extracomment>The module's user data were changed</extracomment>
            <translation>Données des utilisateurs du module modifiées</translation>
        </message>
        <message id="kStructHintLastConnection">
            <source>Ostanie połączenie</source>
            <extracomment>Last connection</extracomment>
            <translation>Dernière connexion</translation>
        </message>
        <message id="kStructAskWrite">
            <source>Czy zapisać opcje do modułu?</source>
            <extracomment>Save options to modules?</extracomment>
            <translation>Écrire les options dans le module ?</translation>
        </message>
        <message id="kActAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message id="kActAddHint">
            <source>Dodanie nowego modułu</source>
            <extracomment>Add a new module</extracomment>
            <translation>Ajout d'un nouveau module</translation>
        </message>
        <message id="kActRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kActReadHint">
            <source>Odczyt opcji z wybranego modułu</source>
            <extracomment>Read the options of the selected module</extracomment>
            <translation>Lecture des options du module choisi</translation>
        </message>
        <message id="kActWriteHint">
            <source>Zapis opcji do wybranego modułu</source>
            <extracomment>Write the options to the selected module</extracomment>
            <translation>Écriture des options dans le module choisi</translation>
        </message>
        <message id="kActCopy">
            <source>Kopiuj moduł</source>
            <extracomment>Copy module</extracomment>
            <translation>Copier le module</translation>
        </message>
        <message id="kActRegister">
            <source>Rejestruj moduł</source>
            <extracomment>Register module</extracomment>
            <translation>Enregistrer le module</translation>
        </message>
        <message id="kActRegisterAll">
            <source>Rejestruj wszystkie moduły</source>
            <extracomment>Register all modules</extracomment>
            <translation>Enregistrer tous les modules</translation>
        </message>
        <message id="kActSearchHint">
            <source>Szukanie nowych modułów kontroli dostępu</source>
            <extracomment>Search for new access control modules</extracomment>
            <translation>Recherche de nouveaux modules de contrôle d'accès</translation>
        </message>
        <message id="kActSetClock">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Régler l'heure</translation>
        </message>
        <message id="kActSetClockHint">
            <source>Przesłanie do modułu czasu z programu</source>
            <extracomment>Send the program's time to the module</extracomment>
            <translation>Envoi de l'heure du programme au module</translation>
        </message>
        <message id="kActUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Débloquer</translation>
        </message>
        <message id="kActControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Contrôler</translation>
        </message>
        <message id="kActDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Par défaut</translation>
        </message>
        <message id="kActDefaultsHint">
            <source>Ustawienie wartości domyślnych</source>
            <extracomment>Set the default values</extracomment>
            <translation>Réglage des valeurs par défaut</translation>
        </message>
        <message id="kActEventsHint">
            <source>Zdarzenia z wybranego modułu</source>
            <extracomment>Events of the selected module</extracomment>
            <translation>Événements du module choisi</translation>
        </message>
        <message id="kActModuleStateHint">
            <source>Stany alarmowe</source>
            <extracomment>Alarm states</extracomment>
            <translation>États d'alarme</translation>
        </message>
        <message id="kActComparison">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Comparaison</translation>
        </message>
        <message id="kCopyFrom">
            <source>Kopiowanie parametrów z urządzenia %s do:</source>
            <extracomment>Copy parameters from device %s to:</extracomment>
            <translation>Copie des paramètres de l'appareil %s vers :</translation>
        </message>
        <message id="kCopyAskExisting">
            <source>Urządzenie o podanym adresie już istniejeCzy zmienić parametry tego urządzenia?</source>
            <extracomment>A device with this address already exists
Change the parameters of that device?</extracomment>
            <translation>Un appareil avec cette adresse existe déjà
Modifier les paramètres de cet appareil ?</translation>
        </message>
        <message id="kRegAskFactory">
            <source>Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.Czy dodać go do systemu?</source>
            <extracomment>An access controller module with factory settings was found.
Add it to the system?</extracomment>
            <translation>Un module de contrôleur de passage en réglages d'usine a été détecté.
L'ajouter au système ?</translation>
        </message>
        <message id="kRegAskForeign">
            <source>Wykryty moduł należy do innej konfiguracji.Czy ustawić wartości domyślne i dodać go do obecnej struktury?Ustawienie wartości domyślnych spowoduje utratę danych zapisanych w module.</source>
            <extracomment>The module found belongs to another configuration.
Set the default values and add it to the present structure?
Setting the default values will erase the data stored in the module.</extracomment>
            <translation>Le module détecté appartient à une autre configuration.
Régler les valeurs par défaut et l'ajouter à la structure actuelle ?
Le réglage des valeurs par défaut effacera les données stockées dans le module.</translation>
        </message>
        <message id="kRegAskSerialDiffers">
            <source>Moduł o takim adresie jest już zarejestrowany!Jeśli chcesz zastąpić zainstalowany już moduł wykrytym urządzeniem muszą w nim zostać ustawione wartości domyślne.Czy ustawić wartości domyślne i dodać wykryty moduł?</source>
            <extracomment>A module with this address is already registered!
To replace the installed module with the device found, 
the default values must be set in it.
Set the default values and add the module found?</extracomment>
            <translation>Un module avec cette adresse est déjà enregistré !
Pour remplacer le module installé par l'appareil détecté, 
les valeurs par défaut doivent y être réglées.
Régler les valeurs par défaut et ajouter le module détecté ?</translation>
        </message>
        <message id="kRegAskNotRegistered">
            <source>Ten moduł nie jest jeszcze zarejestrowanyCzy dokonać jego rejestracji?</source>
            <extracomment>This module is not registered yet
Register it?</extracomment>
            <translation>Ce module n'est pas encore enregistré
L'enregistrer ?</translation>
        </message>
        <message id="kAskDefaults">
            <source>Czy chcesz ustawić parametry domyślne?</source>
            <extracomment>Do you want to set default parameters?</extracomment>
            <translation>Voulez-vous régler les paramètres par défaut ?</translation>
        </message>
        <message id="kRegAllWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>Toutes les données seront effacées dans les modules ayant un autre identifiant du système.
Les réglages d'usine seront restaurés.</translation>
        </message>
        <message id="kRegAllAsk">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Enregistrer tous les modules ?</translation>
        </message>
        <message id="kDoorAskOff">
            <source>Czy na pewno wyłączyć odblokowanie przejścia?</source>
            <extracomment>End the door unblocking?</extracomment>
            <translation>Arrêter le déblocage du passage ?</translation>
        </message>
        <message id="kDoorAskOn">
            <source>Czy na pewno włączyć odblokowanie przejścia?</source>
            <extracomment>Start the door unblocking?</extracomment>
            <translation>Démarrer le déblocage du passage ?</translation>
        </message>
        <message id="kFirmwareDiffers">
            <source>Różne wersje oprogramowania modułów!</source>
            <extracomment>Different versions of modules firmware</extracomment>
            <translation>Versions différentes du micrologiciel des modules !</translation>
        </message>
        <message id="kLoadingModules">
            <source>Trwa ładowanie danych</source>
            <extracomment>Loading data</extracomment>
            <translation>Chargement des données</translation>
        </message>
        <message id="kVoltage">
            <source>Napięcie %s V DC</source>
            <extracomment>Voltage %s V DC</extracomment>
            <translation>Tension %s V DC</translation>
        </message>
        <message id="kCardReader">
            <source>Czytnik kart</source>
            <extracomment>The card reader</extracomment>
            <translation>Lecteur de cartes</translation>
        </message>
        <message id="kLastWriteDone">
            <source> %s wykonano zapis danych do modułu</source>
            <extracomment> %s data written in module</extracomment>
            <translation> %s données écrites dans le module</translation>
        </message>
        <message id="kLastReadDone">
            <source> %s wykonano odczyt danych z modułu</source>
            <extracomment> %s data read from module</extracomment>
            <translation> %s données lues dans le module</translation>
        </message>
        <message id="kCmpOptionsPanel">
            <source>Porównanie opcji</source>
            <extracomment>Options comparison</extracomment>
            <translation>Comparaison des options</translation>
        </message>
        <message id="kCmpSchedulesPanel">
            <source>Porównanie harmonogramów</source>
            <extracomment>Schedules comparison</extracomment>
            <translation>Comparaison des plannings</translation>
        </message>
        <message id="kCmpUsersPanel">
            <source>Porównanie danych użytkowników</source>
            <extracomment>Users data comparison</extracomment>
            <translation>Comparaison des données des utilisateurs</translation>
        </message>
        <message id="kCmpColProgram">
            <source>Dane programu</source>
            <extracomment>Program data</extracomment>
            <translation>Données du programme</translation>
        </message>
        <message id="kCmpColDiff">
            <source>&lt;&gt;</source>
            <extracomment>&lt;&gt;</extracomment>
            <translation>&lt;&gt;</translation>
        </message>
        <message id="kCmpColModule">
            <source>Dane modułu</source>
            <extracomment>Module data</extracomment>
            <translation>Données du module</translation>
        </message>
        <message id="kCmpDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Détails</translation>
        </message>
        <message id="kCmpToProgram">
            <source>Do programu</source>
            <extracomment>To the program</extracomment>
            <translation>Vers le programme</translation>
        </message>
        <message id="kCmpToModule">
            <source>Do modułu</source>
            <extracomment>To the module</extracomment>
            <translation>Vers le module</translation>
        </message>
        <message id="kCmpAllToProgram">
            <source>Wszystkie do programu</source>
            <extracomment>All to the program</extracomment>
            <translation>Tout vers le programme</translation>
        </message>
        <message id="kCmpAllToModule">
            <source>Wszystkie do modułu</source>
            <extracomment>All to the module</extracomment>
            <translation>Tout vers le module</translation>
        </message>
        <message id="kNonSyncRefresh">
            <source>Odśwież</source>
            <extracomment>Refresh</extracomment>
            <translation>Actualiser</translation>
        </message>
        <message id="kNonSyncCompare">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Comparaison</translation>
        </message>
        <message id="kNonSyncColAddress">
            <source>Adr.</source>
            <extracomment>Addr.</extracomment>
            <translation>Adr.</translation>
        </message>
        <message id="kRegisterWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>Toutes les données seront effacées dans les modules ayant un autre identifiant du système.
Les réglages d'usine seront restaurés.</translation>
        </message>
        <message id="kRegisterModuleAsk">
            <source>Czy zarejestrować moduł %s?</source>
            <extracomment>Register module %s?</extracomment>
            <translation>Enregistrer le module %s ?</translation>
        </message>
        <message id="kRegisterYes">
            <source>Tak</source>
            <extracomment>Yes</extracomment>
            <translation>Oui</translation>
        </message>
        <message id="kRegisterYesToAll">
            <source>Tak na wszystkie</source>
            <extracomment>Yes to all</extracomment>
            <translation>Oui pour tous</translation>
        </message>
        <message id="kRegisterSkip">
            <source>Pomiń</source>
            <extracomment>Skip</extracomment>
            <translation>Ignorer</translation>
        </message>
        <message id="kRegisterNo">
            <source>Nie</source>
            <extracomment>No</extracomment>
            <translation>Non</translation>
        </message>
        <message id="kRegisterAskAll">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Enregistrer tous les modules ?</translation>
        </message>
        <message id="kRegisterSkipped">
            <source>Pominięto rejestrację modułu</source>
            <extracomment>Module registration skipped</extracomment>
            <translation>Enregistrement du module ignoré</translation>
        </message>
        <message id="kPanelTabGeneral">
            <source>Ogólne</source>
            <extracomment>General</extracomment>
            <translation>Général</translation>
        </message>
        <message id="kPanelTabOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Sorties</translation>
        </message>
        <message id="kPanelTabDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Passage</translation>
        </message>
        <message id="kPanelTabAdditional">
            <source>Dodatkowe</source>
            <extracomment>Additional</extracomment>
            <translation>Supplémentaires</translation>
        </message>
        <message id="kPanelTabLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kPanelTabSummer">
            <source>Czas letni</source>
            <extracomment>Summer time</extracomment>
            <translation>Heure d'été</translation>
        </message>
        <message id="kPanelDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Description</translation>
        </message>
        <message id="kPanelInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Entrées</translation>
        </message>
        <message id="kPanelInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Entrée %d</translation>
        </message>
        <message id="kPanelNormallyOpen">
            <source>NO</source>
            <extracomment>NO</extracomment>
            <translation>NO</translation>
        </message>
        <message id="kPanelNormallyClosed">
            <source>NC</source>
            <extracomment>NC</extracomment>
            <translation>NF</translation>
        </message>
        <message id="kPanelSensitivity">
            <source>Czułość</source>
            <extracomment>Sensitivity</extracomment>
            <translation>Sensibilité</translation>
        </message>
        <message id="kPanelOutputN">
            <source>Wyjście %d</source>
            <extracomment>Output %d</extracomment>
            <translation>Sortie %d</translation>
        </message>
        <message id="kPanelOutputTime">
            <source>Czas działania</source>
            <extracomment>Operating time</extracomment>
            <translation>Durée d'activation</translation>
        </message>
        <message id="kPanelSeconds">
            <source>sekundy</source>
            <extracomment>seconds</extracomment>
            <translation>secondes</translation>
        </message>
        <message id="kPanelMinutes">
            <source>minuty</source>
            <extracomment>minutes</extracomment>
            <translation>minutes</translation>
        </message>
        <message id="kPanelPolarity">
            <source>Odwrócona polaryzacja</source>
            <extracomment>Reversed polarity</extracomment>
            <translation>Polarité inversée</translation>
        </message>
        <message id="kPanelTriggerFirst">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrée forcée</translation>
        </message>
        <message id="kPanelTrigger1">
            <source>Zbyt długo otwarte drzwi</source>
            <extracomment>Door open too long</extracomment>
            <translation>Porte ouverte trop longtemps</translation>
        </message>
        <message id="kPanelTrigger2">
            <source>Skanowanie</source>
            <extracomment>Scanning</extracomment>
            <translation>Scannage</translation>
        </message>
        <message id="kPanelTrigger3">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Absence du terminal</translation>
        </message>
        <message id="kPanelTrigger4">
            <source>Stan drzwi</source>
            <extracomment>Door state</extracomment>
            <translation>État de la porte</translation>
        </message>
        <message id="kPanelTrigger5">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Signal de sonnette</translation>
        </message>
        <message id="kPanelTrigger6">
            <source>Brak zasilania AC</source>
            <extracomment>AC power loss</extracomment>
            <translation>Perte d'alimentation AC</translation>
        </message>
        <message id="kPanelTrigger7">
            <source>Niski stan akumulatora</source>
            <extracomment>Low battery</extracomment>
            <translation>Batterie faible</translation>
        </message>
        <message id="kPanelTrigger8">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Porte ouverte</translation>
        </message>
        <message id="kPanelTrigger9">
            <source>Sabotaż</source>
            <extracomment>Tamper</extracomment>
            <translation>Sabotage</translation>
        </message>
        <message id="kPanelTrigger10">
            <source>Dostęp z terminala A</source>
            <extracomment>Access from terminal A</extracomment>
            <translation>Accès depuis le terminal A</translation>
        </message>
        <message id="kPanelTrigger11">
            <source>Dostęp z terminala B</source>
            <extracomment>Access from terminal B</extracomment>
            <translation>Accès depuis le terminal B</translation>
        </message>
        <message id="kPanelAccessTime">
            <source>Czas dostępu [s]</source>
            <extracomment>Access time [s]</extracomment>
            <translation>Temps d'accès [s]</translation>
        </message>
        <message id="kPanelDoorOpenTime">
            <source>Maksymalny czas otwarcia drzwi [s]</source>
            <extracomment>Maximum door open time [s]</extracomment>
            <translation>Temps max. d'ouverture de la porte [s]</translation>
        </message>
        <message id="kPanelRelayOffOpening">
            <source>Wyłącz przekaźnik po otwarciu drzwi</source>
            <extracomment>Switch the relay off when the door opens</extracomment>
            <translation>Couper le relais à l'ouverture de la porte</translation>
        </message>
        <message id="kPanelRelayOffClosing">
            <source>Wyłącz przekaźnik po zamknięciu drzwi</source>
            <extracomment>Switch the relay off when the door closes</extracomment>
            <translation>Couper le relais à la fermeture de la porte</translation>
        </message>
        <message id="kPanelUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Déblocage du passage</translation>
        </message>
        <message id="kPanelBlocking">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Blocage du passage</translation>
        </message>
        <message id="kPanelByTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Durée</translation>
        </message>
        <message id="kPanelBySchedule">
            <source>Harmonogram</source>
            <extracomment>Schedule</extracomment>
            <translation>Planning</translation>
        </message>
        <message id="kPanelStart">
            <source>Początek</source>
            <extracomment>Start</extracomment>
            <translation>Début</translation>
        </message>
        <message id="kPanelEnd">
            <source>Koniec</source>
            <extracomment>End</extracomment>
            <translation>Fin</translation>
        </message>
        <message id="kPanelDoorStatusControl">
            <source>Kontrola czujnika otwarcia drzwi</source>
            <extracomment>Door open sensor check</extracomment>
            <translation>Contrôle du capteur d'ouverture de porte</translation>
        </message>
        <message id="kPanelUnauthorisedEvent">
            <source>Zdarzenie przy otwarciu bez autoryzacji</source>
            <extracomment>Event on opening without authorisation</extracomment>
            <translation>Événement à l'ouverture sans autorisation</translation>
        </message>
        <message id="kPanelUnauthorisedAlarm">
            <source>Alarm przy otwarciu bez autoryzacji</source>
            <extracomment>Alarm on opening without authorisation</extracomment>
            <translation>Alarme à l'ouverture sans autorisation</translation>
        </message>
        <message id="kPanelAntiScanner">
            <source>Antyskaner</source>
            <extracomment>Anti-scanner</extracomment>
            <translation>Anti-scanner</translation>
        </message>
        <message id="kPanelPresenceA">
            <source>Kontrola obecności terminala A</source>
            <extracomment>Presence control of terminal A</extracomment>
            <translation>Contrôle de présence du terminal A</translation>
        </message>
        <message id="kPanelPresenceB">
            <source>Kontrola obecności terminala B</source>
            <extracomment>Presence control of terminal B</extracomment>
            <translation>Contrôle de présence du terminal B</translation>
        </message>
        <message id="kPanelAntiPassback">
            <source>Anti-passback</source>
            <extracomment>Anti-passback</extracomment>
            <translation>Anti-passback</translation>
        </message>
        <message id="kPanelEventOnly">
            <source>Tylko zdarzenie</source>
            <extracomment>Event only</extracomment>
            <translation>Événement seul</translation>
        </message>
        <message id="kPanelDailyReset">
            <source>Codzienne kasowanie</source>
            <extracomment>Daily reset</extracomment>
            <translation>Remise à zéro quotidienne</translation>
        </message>
        <message id="kPanelTimePattern">
            <source>Wzorzec czasu</source>
            <extracomment>Time pattern</extracomment>
            <translation>Référence horaire</translation>
        </message>
        <message id="kPanelTimePatternTaken">
            <source>Opcja jest już załączona w module o adresie </source>
            <extracomment>The option is already switched on in the module of address </extracomment>
            <translation>L'option est déjà activée dans le module d'adresse </translation>
        </message>
        <message id="kPanelTimePatternAsk">
            <source>Czy wyłączyć tę opcję w innych modułach?</source>
            <extracomment>Switch this option off in the other modules?</extracomment>
            <translation>Désactiver cette option dans les autres modules ?</translation>
        </message>
        <message id="kPanelAcLossDelay">
            <source>Opóźnienie zgłoszenia braku zasilania AC [min]</source>
            <extracomment>AC power loss report delay [min]</extracomment>
            <translation>Délai de signalement de perte AC [min]</translation>
        </message>
        <message id="kPanelClockCorrection">
            <source>Korekcja zegara [s]</source>
            <extracomment>Clock correction [s]</extracomment>
            <translation>Correction de l'horloge [s]</translation>
        </message>
        <message id="kPanelOnDutyPassage">
            <source>Przejście dyżurne</source>
            <extracomment>On-duty passage</extracomment>
            <translation>Passage de garde</translation>
        </message>
        <message id="kPanelNameOnLcd">
            <source>Nazwa użytkownika na LCD</source>
            <extracomment>User name on the LCD</extracomment>
            <translation>Nom de l'utilisateur sur le LCD</translation>
        </message>
        <message id="kPanelNameOnSecondLcd">
            <source>Nazwa użytkownika na drugim LCD</source>
            <extracomment>User name on the second LCD</extracomment>
            <translation>Nom de l'utilisateur sur le second LCD</translation>
        </message>
        <message id="kPanelTimeFormat">
            <source>Format czasu</source>
            <extracomment>Time format</extracomment>
            <translation>Format de l'heure</translation>
        </message>
        <message id="kPanelTimeFormatFirst">
            <source>gg:mm</source>
            <extracomment>hh:mm</extracomment>
            <translation>hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat1">
            <source>gg:mm:ss</source>
            <extracomment>hh:mm:ss</extracomment>
            <translation>hh:mm:ss</translation>
        </message>
        <message id="kPanelTimeFormat2">
            <source>dd mmm rr, gg:mm</source>
            <extracomment>dd mmm yy, hh:mm</extracomment>
            <translation>jj mmm aa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat3">
            <source>dd mmm, gg:mm:ss</source>
            <extracomment>dd mmm, hh:mm:ss</extracomment>
            <translation>jj mmm, hh:mm:ss</translation>
        </message>
        <message id="kPanelTimeFormat4">
            <source>dd.mm.rr, gg:mm</source>
            <extracomment>dd.mm.yy, hh:mm</extracomment>
            <translation>jj.mm.aa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat5">
            <source>dd.mm.rrrr, gg:mm</source>
            <extracomment>dd.mm.yyyy, hh:mm</extracomment>
            <translation>jj.mm.aaaa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat6">
            <source>DoW dd mmm, gg:mm</source>
            <extracomment>DoW dd mmm, hh:mm</extracomment>
            <translation>JdS jj mmm, hh:mm</translation>
        </message>
        <message id="kPanelBacklightA">
            <source>Podświetlenie A</source>
            <extracomment>Backlight A</extracomment>
            <translation>Rétroéclairage A</translation>
        </message>
        <message id="kPanelBacklightB">
            <source>Podświetlenie B</source>
            <extracomment>Backlight B</extracomment>
            <translation>Rétroéclairage B</translation>
        </message>
        <message id="kPanelBacklightFirst">
            <source>Wyłączone</source>
            <extracomment>Off</extracomment>
            <translation>Éteint</translation>
        </message>
        <message id="kPanelBacklight1">
            <source>Auto</source>
            <extracomment>Auto</extracomment>
            <translation>Auto</translation>
        </message>
        <message id="kPanelBacklight2">
            <source>Stałe</source>
            <extracomment>Permanent</extracomment>
            <translation>Permanent</translation>
        </message>
        <message id="kPanelKeypad">
            <source>Dostęp z klawiatury</source>
            <extracomment>Keypad access</extracomment>
            <translation>Accès au clavier</translation>
        </message>
        <message id="kPanelKeypadFirst">
            <source>Karta lub kod</source>
            <extracomment>Card or code</extracomment>
            <translation>Carte ou code</translation>
        </message>
        <message id="kPanelKeypad1">
            <source>Tylko karta</source>
            <extracomment>Card only</extracomment>
            <translation>Carte seule</translation>
        </message>
        <message id="kPanelKeypad2">
            <source>Tylko kod</source>
            <extracomment>Code only</extracomment>
            <translation>Code seul</translation>
        </message>
        <message id="kPanelKeypad3">
            <source>Karta i kod</source>
            <extracomment>Card and code</extracomment>
            <translation>Carte et code</translation>
        </message>
        <message id="kPanelTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Format de transmission</translation>
        </message>
        <message id="kPanelTerminalA">
            <source>Terminal A</source>
            <extracomment>Terminal A</extracomment>
            <translation>Terminal A</translation>
        </message>
        <message id="kPanelTerminalB">
            <source>Terminal B</source>
            <extracomment>Terminal B</extracomment>
            <translation>Terminal B</translation>
        </message>
        <message id="kPanelFormatFirst">
            <source>EM Marin</source>
            <extracomment>EM Marin</extracomment>
            <translation>EM Marin</translation>
        </message>
        <message id="kPanelFormat1">
            <source>Wiegand 26 bit</source>
            <extracomment>Wiegand 26 bit</extracomment>
            <translation>Wiegand 26 bit</translation>
        </message>
        <message id="kPanelFormat2">
            <source>Dallas</source>
            <extracomment>Dallas</extracomment>
            <translation>Dallas</translation>
        </message>
        <message id="kPanelSummerMode">
            <source>Tryb</source>
            <extracomment>Mode</extracomment>
            <translation>Mode</translation>
        </message>
        <message id="kPanelSummerModeFirst">
            <source>Bez korekty</source>
            <extracomment>No correction</extracomment>
            <translation>Sans correction</translation>
        </message>
        <message id="kPanelSummerMode1">
            <source>Według zasad UE</source>
            <extracomment>By EU rules</extracomment>
            <translation>Selon les règles UE</translation>
        </message>
        <message id="kPanelSummerMode2">
            <source>O jedną godzinę według dat</source>
            <extracomment>By one hour on dates</extracomment>
            <translation>D'une heure selon les dates</translation>
        </message>
        <message id="kPanelSummerMode3">
            <source>O dwie godziny według dat</source>
            <extracomment>By two hours on dates</extracomment>
            <translation>De deux heures selon les dates</translation>
        </message>
        <message id="kPanelSummerStart">
            <source>Początek (dd.mm)</source>
            <extracomment>Start (dd.mm)</extracomment>
            <translation>Début (jj.mm)</translation>
        </message>
        <message id="kPanelSummerEnd">
            <source>Koniec (dd.mm)</source>
            <extracomment>End (dd.mm)</extracomment>
            <translation>Fin (jj.mm)</translation>
        </message>
        <message id="kPanelInputItemFormat">
            <source>%00.2d:%s</source>
            <extracomment>%00.2d:%s</extracomment>
            <translation>%00.2d:%s</translation>
        </message>
        <message id="kPanelInputTypeFirst">
            <source>Niewykorzystane</source>
            <extracomment>Disabled</extracomment>
            <translation>Non utilisée</translation>
        </message>
        <message id="kPanelInputType1">
            <source>Czujnik otwarcia drzwi</source>
            <extracomment>Door status control</extracomment>
            <translation>Capteur d'ouverture de porte</translation>
        </message>
        <message id="kPanelInputType2">
            <source>Przycisk otwarcia</source>
            <extracomment>Unlock button</extracomment>
            <translation>Bouton d'ouverture</translation>
        </message>
        <message id="kPanelInputType3">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Déblocage du passage</translation>
        </message>
        <message id="kPanelInputType4">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Blocage du passage</translation>
        </message>
        <message id="kPanelInputType5">
            <source>Czujnik śluzy</source>
            <extracomment>Sluice configuration</extracomment>
            <translation>Capteur de sas</translation>
        </message>
        <message id="kPanelInputType6">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Incendie - déblocage du passage</translation>
        </message>
        <message id="kPanelInputType7">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Alarme - blocage du passage</translation>
        </message>
        <message id="kPanelInputType8">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Signal de sonnette</translation>
        </message>
        <message id="kPanelInputType9">
            <source>Informacja 1</source>
            <extracomment>Information 1</extracomment>
            <translation>Information 1</translation>
        </message>
        <message id="kPanelInputType10">
            <source>Informacja 2</source>
            <extracomment>Information 2</extracomment>
            <translation>Information 2</translation>
        </message>
        <message id="kPanelInputType11">
            <source>Informacja 3</source>
            <extracomment>Information 3</extracomment>
            <translation>Information 3</translation>
        </message>
        <message id="kPanelInputType12">
            <source>Informacja 4</source>
            <extracomment>Information 4</extracomment>
            <translation>Information 4</translation>
        </message>
        <message id="kPanelAdditional">
            <source>Opcje dodatkowe</source>
            <extracomment>Additional options</extracomment>
            <translation>Options supplémentaires</translation>
        </message>
        <message id="kPanelWeekly">
            <source>Harmonogram tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Planning hebdomadaire</translation>
        </message>
        <message id="kPanelWeeklyItem">
            <source>%d: %s</source>
            <extracomment>%d: %s</extracomment>
            <translation>%d: %s</translation>
        </message>
        <message id="kCompareOptionN">
            <source>Opcja %s</source>
            <extracomment>Option %s</extracomment>
            <translation>Option %s</translation>
        </message>
        <message id="kCompareByteN">
            <source>Bajt %s</source>
            <extracomment>Byte %s</extracomment>
            <translation>Octet %s</translation>
        </message>
        <message id="kCompareSeconds">
            <source>s</source>
            <extracomment>s</extracomment>
            <translation>s</translation>
        </message>
        <message id="kCompareMinutes">
            <source>min</source>
            <extracomment>min</extracomment>
            <translation>min</translation>
        </message>
    </context>
    <context>
        <name>users</name>
        <message id="kUsrAdministrator">
            <source>Administrator</source>
            <extracomment>Administrator</extracomment>
            <translation>Administrateur</translation>
        </message>
        <message id="kUsrDefaultModuleName">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Util.    %00000.5d</translation>
        </message>
        <message id="kUsrLimitReached">
            <source>Nie można dodać użytkownika.Przekroczono limit użytkowników.</source>
            <extracomment>Cannot add a user.
The user limit has been reached.</extracomment>
            <translation>Impossible d'ajouter un utilisateur.
La limite d'utilisateurs est atteinte.</translation>
        </message>
        <message id="kUsrNewGroupName">
            <source>Nowa grupa </source>
            <extracomment>New group </extracomment>
            <translation>Nouveau groupe </translation>
        </message>
        <message id="kUsrAlreadyExists">
            <source>W systemie już istnieje użytkownik %s%s!</source>
            <extracomment>The user %s%s already exists in the system!</extracomment>
            <translation>L'utilisateur %s%s existe déjà dans le système !</translation>
        </message>
        <message id="kUsrSaveData">
            <source>Czy zapisać dane?</source>
            <extracomment>Save data?</extracomment>
            <translation>Enregistrer les données ?</translation>
        </message>
        <message id="kUsrWarning">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Attention !</translation>
        </message>
        <message id="kUsrCsvNoHeader">
            <source>Plik nie zawiera wiersza nagłówka</source>
            <extracomment>The file has no header row</extracomment>
            <translation>Le fichier n'a pas de ligne d'en-tête</translation>
        </message>
        <message id="kUsrCsvUnknownColumn">
            <source>Nieznana kolumna &quot;%s&quot;</source>
            <extracomment>Unknown column &quot;%s&quot;</extracomment>
            <translation>Colonne inconnue &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvDuplicateColumn">
            <source>Kolumna &quot;%s&quot; występuje dwa razy</source>
            <extracomment>The column &quot;%s&quot; appears twice</extracomment>
            <translation>La colonne &quot;%s&quot; apparaît deux fois</translation>
        </message>
        <message id="kUsrCsvTooManyCells">
            <source>Więcej komórek niż kolumn nagłówka</source>
            <extracomment>More cells than header columns</extracomment>
            <translation>Plus de cellules que de colonnes d'en-tête</translation>
        </message>
        <message id="kUsrCsvNotUtf8">
            <source>Tekst nie jest w kodowaniu UTF-8</source>
            <extracomment>The text is not in UTF-8 encoding</extracomment>
            <translation>Le texte n'est pas encodé en UTF-8</translation>
        </message>
        <message id="kUsrCsvBadId">
            <source>Niepoprawny identyfikator &quot;%s&quot; (1-65534)</source>
            <extracomment>Invalid identifier &quot;%s&quot; (1-65534)</extracomment>
            <translation>Identifiant incorrect &quot;%s&quot; (1-65534)</translation>
        </message>
        <message id="kUsrCsvIdRepeated">
            <source>Użytkownik %d występuje we wcześniejszym wierszu %d</source>
            <extracomment>User %d appears in the earlier row %d</extracomment>
            <translation>L'utilisateur %d apparaît dans la ligne précédente %d</translation>
        </message>
        <message id="kUsrCsvCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Le code doit comporter de 4 à 12 chiffres</translation>
        </message>
        <message id="kUsrCsvMixedSeparators">
            <source>Wiersz rozdzielony znakiem &quot;%s&quot;, a nagłówek znakiem &quot;%s&quot;</source>
            <extracomment>Row separated by &quot;%s&quot;, but the header by &quot;%s&quot;</extracomment>
            <translation>Ligne séparée par &quot;%s&quot;, mais l'en-tête par &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvCardFormat">
            <source>Niepoprawny numer karty &quot;%s&quot; (10 cyfr szesnastkowych, &quot;*&quot; przed pastylką)</source>
            <extracomment>Invalid card number &quot;%s&quot; (10 hexadecimal digits, &quot;*&quot; before an iButton)</extracomment>
            <translation>Numéro de carte incorrect &quot;%s&quot; (10 chiffres hexadécimaux, &quot;*&quot; devant un iButton)</translation>
        </message>
        <message id="kUsrCsvCardHeld">
            <source>Karta %s należy już do użytkownika %d</source>
            <extracomment>The card %s already belongs to user %d</extracomment>
            <translation>La carte %s appartient déjà à l'utilisateur %d</translation>
        </message>
        <message id="kUsrCsvCardEarlier">
            <source>Karta %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The card %s appears in the earlier row %d</extracomment>
            <translation>La carte %s apparaît dans la ligne précédente %d</translation>
        </message>
        <message id="kUsrCsvCodeHeld">
            <source>Kod należy już do użytkownika %d</source>
            <extracomment>The code already belongs to user %d</extracomment>
            <translation>Le code appartient déjà à l'utilisateur %d</translation>
        </message>
        <message id="kUsrCsvCodeEarlier">
            <source>Kod występuje we wcześniejszym wierszu %d</source>
            <extracomment>The code appears in the earlier row %d</extracomment>
            <translation>Le code apparaît dans la ligne précédente %d</translation>
        </message>
        <message id="kUsrCsvNameHeld">
            <source>Nazwa &quot;%s&quot; należy już do użytkownika %d</source>
            <extracomment>The name &quot;%s&quot; already belongs to user %d</extracomment>
            <translation>Le nom &quot;%s&quot; appartient déjà à l'utilisateur %d</translation>
        </message>
        <message id="kUsrCsvNameEarlier">
            <source>Nazwa &quot;%s&quot; występuje we wcześniejszym wierszu %d</source>
            <extracomment>The name &quot;%s&quot; appears in the earlier row %d</extracomment>
            <translation>Le nom &quot;%s&quot; apparaît dans la ligne précédente %d</translation>
        </message>
        <message id="kUsrCsvUnknownModule">
            <source>Nieznany moduł &quot;%s&quot;</source>
            <extracomment>Unknown module &quot;%s&quot;</extracomment>
            <translation>Module inconnu &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownGroup">
            <source>Nieznana grupa &quot;%s&quot;</source>
            <extracomment>Unknown group &quot;%s&quot;</extracomment>
            <translation>Groupe inconnu &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownSchedule">
            <source>Nieznany schemat tygodniowy &quot;%s&quot;</source>
            <extracomment>Unknown weekly schedule &quot;%s&quot;</extracomment>
            <translation>Planning hebdomadaire inconnu &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvBadRights">
            <source>Niepoprawne uprawnienia &quot;%s&quot; (litery A, P, K)</source>
            <extracomment>Invalid rights &quot;%s&quot; (letters A, P, K)</extracomment>
            <translation>Droits incorrects &quot;%s&quot; (lettres A, P, K)</translation>
        </message>
        <message id="kUsrCsvBadLimit">
            <source>Niepoprawny limit wejść &quot;%s&quot; (0-254 lub &quot;-&quot;)</source>
            <extracomment>Invalid entry limit &quot;%s&quot; (0-254 or &quot;-&quot;)</extracomment>
            <translation>Limite d'entrées incorrecte &quot;%s&quot; (0-254 ou &quot;-&quot;)</translation>
        </message>
        <message id="kUsrCsvAdminFixed">
            <source>Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K</source>
            <extracomment>User 00001 cannot lose presence nor the rights A and K</extracomment>
            <translation>L'utilisateur 00001 ne peut perdre ni la présence ni les droits A et K</translation>
        </message>
        <message id="kUsrCsvListFull">
            <source>Przekroczono limit użytkowników</source>
            <extracomment>The user limit has been reached</extracomment>
            <translation>La limite d'utilisateurs est atteinte</translation>
        </message>
        <message id="kUsrCsvEmptyName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Nom d'utilisateur incorrect</translation>
        </message>
        <message id="kUsrCsvUnclosedQuote">
            <source>Niezamknięty cudzysłów</source>
            <extracomment>Unclosed quotation mark</extracomment>
            <translation>Guillemet non fermé</translation>
        </message>
        <message id="kUsrCsvAdminGroup">
            <source>Użytkownik 00001 nie może należeć do grupy</source>
            <extracomment>User 00001 cannot belong to a group</extracomment>
            <translation>L'utilisateur 00001 ne peut pas appartenir à un groupe</translation>
        </message>
        <message id="kUsrCliRemoved">
            <source>Użytkownik %d usunięty</source>
            <extracomment>User %d removed</extracomment>
            <translation>Utilisateur %d supprimé</translation>
        </message>
        <message id="kUsrCliWithdrawn">
            <source>Użytkownik %d zostanie usunięty z modułów przy zapisie</source>
            <extracomment>User %d will be removed from the modules at the next write</extracomment>
            <translation>L'utilisateur %d sera supprimé des modules lors de la prochaine écriture</translation>
        </message>
        <message id="kUsrCliAdminKept">
            <source>Użytkownika 00001 nie można usunąć</source>
            <extracomment>User 00001 cannot be removed</extracomment>
            <translation>L'utilisateur 00001 ne peut pas être supprimé</translation>
        </message>
        <message id="kUsrCliNoUser">
            <source>Brak użytkownika %d</source>
            <extracomment>No user %d</extracomment>
            <translation>Pas d'utilisateur %d</translation>
        </message>
        <message id="kUsrCliAdded">
            <source>Dodano użytkownika %d</source>
            <extracomment>User %d added</extracomment>
            <translation>Utilisateur %d ajouté</translation>
        </message>
        <message id="kUsrCliImportRefused">
            <source>Import przerwany: %d błędny wiersz, plik nie został zmieniony|Import przerwany: %d błędne wiersze, plik nie został zmieniony|Import przerwany: %d błędnych wierszy, plik nie został zmieniony</source>
            <extracomment>Import stopped: %d faulty row, the file was not changed|Import stopped: %d faulty rows, the file was not changed</extracomment>
            <translation>Import arrêté : %d ligne erronée, le fichier n'a pas été modifié|Import arrêté : %d lignes erronées, le fichier n'a pas été modifié</translation>
        </message>
        <message id="kUsrCliImported">
            <source>Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d</source>
            <extracomment>Imported: %d added, %d changed, %d unchanged</extracomment>
            <translation>Importé : %d ajoutés, %d modifiés, %d inchangés</translation>
        </message>
        <message id="kUsrCliDryRun">
            <source>Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)</source>
            <extracomment>Preview: %d added, %d changed, %d unchanged (nothing saved)</extracomment>
            <translation>Aperçu : %d ajoutés, %d modifiés, %d inchangés (rien n'a été enregistré)</translation>
        </message>
        <message id="kUfCsv">
            <source>CSV</source>
            <extracomment>CSV</extracomment>
            <translation>CSV</translation>
        </message>
        <message id="kUfCsvImport">
            <source>Import użytkowników z pliku CSV...</source>
            <extracomment>Import users from a CSV file...</extracomment>
            <translation>Importer les utilisateurs d'un fichier CSV...</translation>
        </message>
        <message id="kUfCsvExport">
            <source>Eksport użytkowników do pliku CSV...</source>
            <extracomment>Export users to a CSV file...</extracomment>
            <translation>Exporter les utilisateurs vers un fichier CSV...</translation>
        </message>
        <message id="kUfCsvFilter">
            <source>Pliki CSV (*.csv)</source>
            <extracomment>CSV files (*.csv)</extracomment>
            <translation>Fichiers CSV (*.csv)</translation>
        </message>
        <message id="kUfImportTitle">
            <source>Import użytkowników: podgląd</source>
            <extracomment>Users import: preview</extracomment>
            <translation>Import des utilisateurs : aperçu</translation>
        </message>
        <message id="kUfImportApply">
            <source>Importuj</source>
            <extracomment>Import</extracomment>
            <translation>Importer</translation>
        </message>
        <message id="kUfImportErrors">
            <source>%d wiersz z błędem: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wiersze z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wierszy z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie</source>
            <extracomment>%d row with an error: nothing will be imported, correct the file and load it again|%d rows with errors: nothing will be imported, correct the file and load it again</extracomment>
            <translation>%d ligne avec une erreur : rien ne sera importé, corrigez le fichier et rechargez-le|%d lignes avec des erreurs : rien ne sera importé, corrigez le fichier et rechargez-le</translation>
        </message>
        <message id="kUfCsvCannotRead">
            <source>Nie można odczytać pliku %s</source>
            <extracomment>The file %s cannot be read</extracomment>
            <translation>Impossible de lire le fichier %s</translation>
        </message>
        <message id="kUfCsvCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>The file %s cannot be written</extracomment>
            <translation>Impossible d'écrire le fichier %s</translation>
        </message>
        <message id="kUsrCsvLineAdd">
            <source>wiersz %d: dodanie użytkownika %d%s</source>
            <extracomment>row %d: adding user %d%s</extracomment>
            <translation>ligne %d : ajout de l'utilisateur %d%s</translation>
        </message>
        <message id="kUsrCsvLineUpdate">
            <source>wiersz %d: zmiana użytkownika %d: %s</source>
            <extracomment>row %d: changing user %d: %s</extracomment>
            <translation>ligne %d : modification de l'utilisateur %d : %s</translation>
        </message>
        <message id="kUsrCsvLineUnchanged">
            <source>wiersz %d: użytkownik %d bez zmian</source>
            <extracomment>row %d: user %d unchanged</extracomment>
            <translation>ligne %d : utilisateur %d inchangé</translation>
        </message>
        <message id="kUsrCsvLineError">
            <source>wiersz %d: błąd: %s</source>
            <extracomment>row %d: error: %s</extracomment>
            <translation>ligne %d : erreur : %s</translation>
        </message>
        <message id="kUsrCliIdTaken">
            <source>Użytkownik %d już istnieje</source>
            <extracomment>User %d already exists</extracomment>
            <translation>L'utilisateur %d existe déjà</translation>
        </message>
        <message id="kUsrCsvLedgerHeld">
            <source>Nr księgowy %s należy już do użytkownika %d</source>
            <extracomment>The ledger number %s already belongs to user %d</extracomment>
            <translation>Le n° comptable %s appartient déjà à l'utilisateur %d</translation>
        </message>
        <message id="kUsrCsvLedgerEarlier">
            <source>Nr księgowy %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The ledger number %s appears in the earlier row %d</extracomment>
            <translation>Le n° comptable %s apparaît dans la ligne précédente %d</translation>
        </message>
        <message id="kRdTitle">
            <source>Czytanie karty/pastylki</source>
            <extracomment>Card/iButton reading</extracomment>
            <translation>Lecture de carte/iButton</translation>
        </message>
        <message id="kRdSourceCard">
            <source>Wprowadź nr karty</source>
            <extracomment>Enter the card number</extracomment>
            <translation>Saisissez le n° de carte</translation>
        </message>
        <message id="kRdSourceIButton">
            <source>Wprowadź nr pastylki</source>
            <extracomment>Enter the iButton number</extracomment>
            <translation>Saisissez le n° d'iButton</translation>
        </message>
        <message id="kRdSourceConverter">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Convertisseur USB &lt;--&gt; RS485</translation>
        </message>
        <message id="kRdHelpStart">
            <source>Wybierz czytnik i naciśnij klawisz Odczyt</source>
            <extracomment>Select reader and press READ button</extracomment>
            <translation>Choisissez le lecteur et appuyez sur Lecture</translation>
        </message>
        <message id="kRdPresent">
            <source>Przyłóż kartę/pastylkę do czytnika</source>
            <extracomment>Enter the card/iButton to the reader</extracomment>
            <translation>Présentez la carte/l'iButton au lecteur</translation>
        </message>
        <message id="kRdNoReader">
            <source>Brak czytnika kart</source>
            <extracomment>The card reader not connect to converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Pas de lecteur de cartes</translation>
        </message>
        <message id="kRdTimePresent">
            <source>Upłynął czas na przyłożenie karty/pastylki</source>
            <extracomment>Time for card/iButton entering has passed</extracomment>
            <translation>Le délai de présentation de la carte/l'iButton est écoulé</translation>
        </message>
        <message id="kRdCardTaken">
            <source>Karta już jest obecna w systemie Użytkownik :%s id:%00000.5d</source>
            <extracomment>The card is already present in the system
 User :%s id:%00000.5d</extracomment>
            <translation>La carte est déjà présente dans le système
 Utilisateur :%s id:%00000.5d</translation>
        </message>
        <message id="kRdRemoveCard">
            <source>Cofnij kartę </source>
            <extracomment>Remove card</extracomment>
            <translation>Retirez la carte </translation>
        </message>
        <message id="kRdRemoveIButton">
            <source>Cofnij pastylkę </source>
            <extracomment>Remove the iButton</extracomment>
            <translation>Retirez l'iButton </translation>
        </message>
        <message id="kRdTimeRemove">
            <source>Upłynął czas na cofnięcie karty/pastylki</source>
            <extracomment>Time for card/iButton removing has passed</extracomment>
            <translation>Le délai de retrait de la carte/l'iButton est écoulé</translation>
        </message>
        <message id="kRdAgainIButton">
            <source>Przyłóż pastylkę ponownie %s %s</source>
            <extracomment>Enter the iButton again %s %s</extracomment>
            <translation>Présentez à nouveau l'iButton %s %s</translation>
        </message>
        <message id="kRdAgainCard">
            <source>Przyłóż kartę ponownie %s %s</source>
            <extracomment>Place card again %s %s</extracomment>
            <translation>Présentez à nouveau la carte %s %s</translation>
        </message>
        <message id="kRdToDallas">
            <source>do czytnika Dallas</source>
            <extracomment>to the Dallas iButton reader</extracomment>
            <translation>au lecteur Dallas</translation>
        </message>
        <message id="kRdToHead">
            <source>do głowicy</source>
            <extracomment>to the reader</extracomment>
            <translation>à la tête de lecture</translation>
        </message>
        <message id="kRdToTerminal">
            <source>do terminala</source>
            <extracomment>to the terminal</extracomment>
            <translation>au terminal</translation>
        </message>
        <message id="kRdToWiegand">
            <source>do czytnika Wiegand</source>
            <extracomment>to the Wiegand reader</extracomment>
            <translation>au lecteur Wiegand</translation>
        </message>
        <message id="kRdCardOk">
            <source>Karta może być dodana</source>
            <extracomment>Card may be added</extracomment>
            <translation>La carte peut être ajoutée</translation>
        </message>
        <message id="kRdIButtonOk">
            <source>Pastylka może być dodana</source>
            <extracomment>iButton can be added</extracomment>
            <translation>L'iButton peut être ajouté</translation>
        </message>
        <message id="kRdOtherCard">
            <source>Przyłożono inną kartę/pastylkę</source>
            <extracomment>Incorrect card/iButton has been entered</extracomment>
            <translation>Une autre carte/un autre iButton a été présenté</translation>
        </message>
        <message id="kRdUnknownCard">
            <source>Nieznana karta</source>
            <extracomment>Unknown card</extracomment>
            <translation>Carte inconnue</translation>
        </message>
        <message id="kRdUnknownIButton">
            <source>Nieznana pastylka</source>
            <extracomment>Unknown iButton</extracomment>
            <translation>iButton inconnu</translation>
        </message>
        <message id="kRdRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lecture</translation>
        </message>
        <message id="kRdCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kRdConfirm">
            <source>Zatwierdź</source>
            <extracomment>Confirm</extracomment>
            <translation>Valider</translation>
        </message>
        <message id="kRdRepeat">
            <source>Powtórz</source>
            <extracomment>Repeat</extracomment>
            <translation>Répéter</translation>
        </message>
        <message id="kRdSilent">
            <source>Moduł %d nie odpowiada</source>
            <extracomment>Module %d does not answer</extracomment>
            <translation>Le module %d ne répond pas</translation>
        </message>
        <message id="kRdJobRunning">
            <source>Odczyt niemożliwy: trwa przesyłanie danych do modułów</source>
            <extracomment>Reading impossible: data are being sent to the modules</extracomment>
            <translation>Lecture impossible : envoi des données aux modules en cours</translation>
        </message>
        <message id="kRdEmptyId">
            <source>Identyfikator złożony z samych 00 lub FF nie jest kartą</source>
            <extracomment>An identifier of only 00 or FF is no card</extracomment>
            <translation>Un identifiant composé uniquement de 00 ou FF n'est pas une carte</translation>
        </message>
        <message id="kRdLinkBusy">
            <source>Port jest używany przez inne okno</source>
            <extracomment>The port is used by another window</extracomment>
            <translation>Le port est utilisé par une autre fenêtre</translation>
        </message>
        <message id="kRdPortClosed">
            <source>Port nie jest otwarty</source>
            <extracomment>The port is not open</extracomment>
            <translation>Le port n'est pas ouvert</translation>
        </message>
        <message id="kRdConverterSilent">
            <source>Konwerter USB &lt;--&gt; RS485 nie odpowiada</source>
            <extracomment>The USB &lt;--&gt; RS485 converter does not answer</extracomment>
            <translation>Le convertisseur USB &lt;--&gt; RS485 ne répond pas</translation>
        </message>
        <message id="kRdSource">
            <source>Czytnik</source>
            <extracomment>Reader</extracomment>
            <translation>Lecteur</translation>
        </message>
        <message id="kRdIdentifier">
            <source>Identyfikator</source>
            <extracomment>Identifier</extracomment>
            <translation>Identifiant</translation>
        </message>
        <message id="kPhAddHint">
            <source>Dodanie fotografii użytkownika</source>
            <extracomment>Adding user's picture</extracomment>
            <translation>Ajout de la photo de l'utilisateur</translation>
        </message>
        <message id="kPhDeleteHint">
            <source>Usunięcie fotografii użytkownika</source>
            <extracomment>Deleting user's picture</extracomment>
            <translation>Suppression de la photo de l'utilisateur</translation>
        </message>
        <message id="kPhFileError">
            <source>Błąd otwarcia pliku graficznego!Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Erreur d'ouverture du fichier image !
Fichier endommagé ou format non pris en charge.</translation>
        </message>
        <message id="kPhCameraTitle">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Photo de l'utilisateur</translation>
        </message>
        <message id="kPhNoCamera">
            <source>Nie można uruchomić kamery!Sprawdź połączenia kablowe i zainstalowane sterowniki urządzenia.</source>
            <extracomment>Cannot start the camera!
Check the cables and the installed device drivers.</extracomment>
            <translation>Impossible de démarrer la caméra !
Vérifiez les câbles et les pilotes installés de l'appareil.</translation>
        </message>
        <message id="kPhVideoSettings">
            <source>Ustawienia wideo</source>
            <extracomment>Video settings</extracomment>
            <translation>Paramètres vidéo</translation>
        </message>
        <message id="kPhCameraSettings">
            <source>Ustawienia kamery</source>
            <extracomment>Camera settings</extracomment>
            <translation>Paramètres de la caméra</translation>
        </message>
        <message id="kPhScaling">
            <source>Skalowanie</source>
            <extracomment>Scaling</extracomment>
            <translation>Mise à l'échelle</translation>
        </message>
        <message id="kPhTakePhoto">
            <source>Zrób fotografię</source>
            <extracomment>Make a photo</extracomment>
            <translation>Prendre une photo</translation>
        </message>
        <message id="kPhCropping">
            <source>Kadrowanie</source>
            <extracomment>Cropping</extracomment>
            <translation>Recadrage</translation>
        </message>
        <message id="kPhOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kPhCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kPhApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Appliquer</translation>
        </message>
        <message id="kPhPathTooLong">
            <source>Ścieżka pliku fotografii jest dłuższa niż 255 bajtów</source>
            <extracomment>The photo file path is longer than 255 bytes</extracomment>
            <translation>Le chemin du fichier photo dépasse 255 octets</translation>
        </message>
        <message id="kPhPathCodePage">
            <source>Ścieżka pliku fotografii zawiera znaki spoza strony kodowej</source>
            <extracomment>The photo file path holds characters outside the code page</extracomment>
            <translation>Le chemin du fichier photo contient des caractères hors de la page de codes</translation>
        </message>
        <message id="kPhFilterJpeg">
            <source>JPEG Image File (*.jpg)</source>
            <extracomment>JPEG Image File (*.jpg)</extracomment>
            <translation>Image JPEG (*.jpg)</translation>
        </message>
        <message id="kPhFilterBmp">
            <source>Bitmaps (*.bmp)</source>
            <extracomment>Bitmaps (*.bmp)</extracomment>
            <translation>Bitmaps (*.bmp)</translation>
        </message>
        <message id="kPhOpenFilter">
            <source>Obrazy (*.jpg *.jpeg *.bmp *.png)</source>
            <extracomment>Images (*.jpg *.jpeg *.bmp *.png)</extracomment>
            <translation>Images (*.jpg *.jpeg *.bmp *.png)</translation>
        </message>
        <message id="kPhCameraHint">
            <source>Fotografia z kamery</source>
            <extracomment>Photo from the camera</extracomment>
            <translation>Photo depuis la caméra</translation>
        </message>
        <message id="kUsrSyncTitle">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Synchronisation des utilisateurs</translation>
        </message>
        <message id="kUsrSyncStart">
            <source>Odczyt użytkowników zmienionych w modułach</source>
            <extracomment>Reading the users changed in the modules</extracomment>
            <translation>Lecture des utilisateurs modifiés dans les modules</translation>
        </message>
        <message id="kUsrSyncSummary">
            <source>%s: odczytano %d, dodano %d, zmieniono %d, bez zmian %d</source>
            <extracomment>%s: %d read, %d added, %d changed, %d unchanged</extracomment>
            <translation>%s : %d lus, %d ajoutés, %d modifiés, %d inchangés</translation>
        </message>
        <message id="kUsrSyncSkipped">
            <source>%s: pominięto %d użytkowników: przekroczono limit użytkowników</source>
            <extracomment>%s: %d users skipped: the user limit has been reached</extracomment>
            <translation>%s : %d utilisateurs ignorés : la limite d'utilisateurs est atteinte</translation>
        </message>
        <message id="kUsrSyncReadError">
            <source>%s: błąd odczytu użytkowników</source>
            <extracomment>%s: error reading the users</extracomment>
            <translation>%s : erreur de lecture des utilisateurs</translation>
        </message>
        <message id="kUsrSyncRenumberError">
            <source>%s: nie wysłano nowego numeru użytkownika %d</source>
            <extracomment>%s: the new number of user %d was not sent</extracomment>
            <translation>%s : le nouveau numéro de l'utilisateur %d n'a pas été envoyé</translation>
        </message>
        <message id="kUsrSyncEraseError">
            <source>%s: nie skasowano mapy zmienionych użytkowników</source>
            <extracomment>%s: the map of changed users was not erased</extracomment>
            <translation>%s : la carte des utilisateurs modifiés n'a pas été effacée</translation>
        </message>
        <message id="kUsrSyncCancelled">
            <source>%s: synchronizacja przerwana, nic nie dołączono</source>
            <extracomment>%s: synchronisation interrupted, nothing added</extracomment>
            <translation>%s : synchronisation interrompue, rien n'a été ajouté</translation>
        </message>
        <message id="kUsrSyncEnd">
            <source>Koniec synchronizacji użytkowników</source>
            <extracomment>End of user synchronisation</extracomment>
            <translation>Fin de la synchronisation des utilisateurs</translation>
        </message>
        <message id="kUsrSyncWriteQueued">
            <source>Zmienieni użytkownicy zostaną zapisani do pozostałych modułów</source>
            <extracomment>The changed users will be written to the other modules</extracomment>
            <translation>Les utilisateurs modifiés seront écrits dans les autres modules</translation>
        </message>
        <message id="kUsrSyncRenumbered">
            <source>%s: użytkownik %s otrzymał numer %d</source>
            <extracomment>%s: user %s got the number %d</extracomment>
            <translation>%s : l'utilisateur %s a reçu le numéro %d</translation>
        </message>
        <message id="kUsrCreateStopped">
            <source>Utworzono %d z %d użytkowników: przekroczono limit użytkowników.</source>
            <extracomment>%d of %d users created: the user limit has been reached.</extracomment>
            <translation>%d utilisateurs sur %d créés : la limite d'utilisateurs est atteinte.</translation>
        </message>
        <message id="kUsrCreateDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Par défaut</translation>
        </message>
        <message id="kUsrStateSynced">
            <source>zsynchronizowany</source>
            <extracomment>synchronised</extracomment>
            <translation>synchronisé</translation>
        </message>
        <message id="kUsrStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>à ajouter</translation>
        </message>
        <message id="kUsrStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>édition</translation>
        </message>
        <message id="kUsrStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>à supprimer</translation>
        </message>
        <message id="kUsrStateWithdrawn">
            <source>wycofany</source>
            <extracomment>withdrawn</extracomment>
            <translation>retiré</translation>
        </message>
        <message id="kUsrStateOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>état %d</translation>
        </message>
        <message id="kUsrCliSyncSaved">
            <source>Zapisano plik konfiguracji</source>
            <extracomment>Configuration file saved</extracomment>
            <translation>Fichier de configuration enregistré</translation>
        </message>
        <message id="kUsrCliSyncNoModule">
            <source>Brak modułu %d w konfiguracji</source>
            <extracomment>No module %d in the configuration</extracomment>
            <translation>Pas de module %d dans la configuration</translation>
        </message>
        <message id="kUsrCliSyncWriting">
            <source>Zapis użytkowników do pozostałych modułów</source>
            <extracomment>Writing the users to the other modules</extracomment>
            <translation>Écriture des utilisateurs dans les autres modules</translation>
        </message>
        <message id="kUfCaption">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utilisateurs</translation>
        </message>
        <message id="kUfAll">
            <source>Wszyscy</source>
            <extracomment>All</extracomment>
            <translation>Tous</translation>
        </message>
        <message id="kUfNoGroup">
            <source>Nieprzypisani do grup</source>
            <extracomment>Not assigned to groups</extracomment>
            <translation>Non affectés à un groupe</translation>
        </message>
        <message id="kUfGroups">
            <source>Grupy</source>
            <extracomment>Groups</extracomment>
            <translation>Groupes</translation>
        </message>
        <message id="kUfFilter">
            <source>Filtr</source>
            <extracomment>Filter</extracomment>
            <translation>Filtre</translation>
        </message>
        <message id="kUfTitleAll">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Tous les utilisateurs du système</translation>
        </message>
        <message id="kUfTitleNoGroup">
            <source>Użytkownicy z indywidualnymi parametrami</source>
            <extracomment>Users with individual parameters</extracomment>
            <translation>Utilisateurs aux paramètres individuels</translation>
        </message>
        <message id="kUfTitleGroups">
            <source>Grupy użytkowników</source>
            <extracomment>User groups</extracomment>
            <translation>Groupes d'utilisateurs</translation>
        </message>
        <message id="kUfTitleGroup">
            <source>Parametry grupy</source>
            <extracomment>Group parameters</extracomment>
            <translation>Paramètres du groupe</translation>
        </message>
        <message id="kUfTitleUser">
            <source>Dane użytkownika</source>
            <extracomment>User data</extracomment>
            <translation>Données de l'utilisateur</translation>
        </message>
        <message id="kUfTitleFilter">
            <source>Filtr użytkowników systemu</source>
            <extracomment>System user filter</extracomment>
            <translation>Filtre des utilisateurs du système</translation>
        </message>
        <message id="kUfUsersNumber">
            <source>Liczba użytkowników</source>
            <extracomment>Users number</extracomment>
            <translation>Nombre d'utilisateurs</translation>
        </message>
        <message id="kUfTabModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modules</translation>
        </message>
        <message id="kUfSurname">
            <source>Nazwisko</source>
            <extracomment>Surname</extracomment>
            <translation>Nom</translation>
        </message>
        <message id="kUfFirstName">
            <source>Imię</source>
            <extracomment>First name</extracomment>
            <translation>Prénom</translation>
        </message>
        <message id="kUfName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nom affiché</translation>
        </message>
        <message id="kUfHintSurname">
            <source>Nazwisko użytkownika</source>
            <extracomment>The user's surname</extracomment>
            <translation>Nom de famille de l'utilisateur</translation>
        </message>
        <message id="kUfHintFirstName">
            <source>Imię użytkownika</source>
            <extracomment>The user's first name</extracomment>
            <translation>Prénom de l'utilisateur</translation>
        </message>
        <message id="kUfHintName">
            <source>Nazwa użytkownika (umieszczana w module)</source>
            <extracomment>User name (set in the module)</extracomment>
            <translation>Nom de l'utilisateur (placé dans le module)</translation>
        </message>
        <message id="kUfId">
            <source>ID użytkownika</source>
            <extracomment>User ID</extracomment>
            <translation>ID utilisateur</translation>
        </message>
        <message id="kUfLedger">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>N° comptable</translation>
        </message>
        <message id="kUfDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Description</translation>
        </message>
        <message id="kUfHasCard">
            <source>Użytkownik posiada kartę</source>
            <extracomment>The user has a card</extracomment>
            <translation>L'utilisateur a une carte</translation>
        </message>
        <message id="kUfHasIButton">
            <source>Użytkownik posiada pastylkę</source>
            <extracomment>The user has an iButton</extracomment>
            <translation>L'utilisateur a un iButton</translation>
        </message>
        <message id="kUfNoCard">
            <source>Użytkownik nie ma karty/pastylki</source>
            <extracomment>The user has no card/iButton</extracomment>
            <translation>L'utilisateur n'a ni carte ni iButton</translation>
        </message>
        <message id="kUfCode">
            <source>Kod użytkownika</source>
            <extracomment>User code</extracomment>
            <translation>Code de l'utilisateur</translation>
        </message>
        <message id="kUfShowCode">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Afficher</translation>
        </message>
        <message id="kUfGroup">
            <source>Grupa</source>
            <extracomment>Group</extracomment>
            <translation>Groupe</translation>
        </message>
        <message id="kUfIndividual">
            <source>Parametry indywidualne</source>
            <extracomment>Individual parameters</extracomment>
            <translation>Paramètres individuels</translation>
        </message>
        <message id="kUfGroupButton">
            <source>Grupuj</source>
            <extracomment>Group</extracomment>
            <translation>Grouper</translation>
        </message>
        <message id="kUfMustChange">
            <source>Konieczność zmiany kodu</source>
            <extracomment>Necessity to change the access code</extracomment>
            <translation>Changement du code obligatoire</translation>
        </message>
        <message id="kUfApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Appliquer</translation>
        </message>
        <message id="kUfCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Code d'utilisateur deviné</translation>
        </message>
        <message id="kUfMustChangeLabel">
            <source>Użytkownik musi zmienić kod</source>
            <extracomment>User must change his code</extracomment>
            <translation>L'utilisateur doit changer son code</translation>
        </message>
        <message id="kUfColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Adresse</translation>
        </message>
        <message id="kUfColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Présent</translation>
        </message>
        <message id="kUfColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Planning</translation>
        </message>
        <message id="kUfColLimit">
            <source>Limit wejść</source>
            <extracomment>Entries limit</extracomment>
            <translation>Limite d'entrées</translation>
        </message>
        <message id="kUfColStatus">
            <source>Status</source>
            <extracomment>Status</extracomment>
            <translation>Statut</translation>
        </message>
        <message id="kUfHintAddress">
            <source>Adres modułu</source>
            <extracomment>Module address</extracomment>
            <translation>Adresse du module</translation>
        </message>
        <message id="kUfHintPresent">
            <source>Użytkownik posiada/nie posiada uprawnienia dostępu</source>
            <extracomment>User is/is not authorized to access</extracomment>
            <translation>L'utilisateur a/n'a pas le droit d'accès</translation>
        </message>
        <message id="kUfHintModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nom du module</translation>
        </message>
        <message id="kUfHintSchedule">
            <source>Schemat tygodniowy przypisany do użytkownika</source>
            <extracomment>Weekly schedule assigned to the user</extracomment>
            <translation>Planning hebdomadaire attribué à l'utilisateur</translation>
        </message>
        <message id="kUfHintA">
            <source>Użytkownik posiada/nie posiada uprawnienia administratora</source>
            <extracomment>The user has/has not the administrator right</extracomment>
            <translation>L'utilisateur a/n'a pas le droit d'administrateur</translation>
        </message>
        <message id="kUfHintP">
            <source>Użytkownik posiada/nie posiada uprawnienia przełączania</source>
            <extracomment>The user has/has not the switching right</extracomment>
            <translation>L'utilisateur a/n'a pas le droit de commutation</translation>
        </message>
        <message id="kUfHintK">
            <source>Użytkownik posiada/nie posiada uprawnienia zmiany kodu</source>
            <extracomment>The user has/has not the code change right</extracomment>
            <translation>L'utilisateur a/n'a pas le droit de changer le code</translation>
        </message>
        <message id="kUfHintLimit">
            <source>Maksymalna ilość wejść</source>
            <extracomment>Maximum amount of entries</extracomment>
            <translation>Nombre maximal d'entrées</translation>
        </message>
        <message id="kUfAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Accès</translation>
        </message>
        <message id="kUfNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Pas d'accès</translation>
        </message>
        <message id="kUfLimitOff">
            <source>Wyłączony</source>
            <extracomment>Off</extracomment>
            <translation>Désactivée</translation>
        </message>
        <message id="kUfLimitEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Désactivation</translation>
        </message>
        <message id="kUfStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>à ajouter</translation>
        </message>
        <message id="kUfStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>édition</translation>
        </message>
        <message id="kUfStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>à supprimer</translation>
        </message>
        <message id="kUfAddGroup">
            <source>Dodaj grupę</source>
            <extracomment>Add group</extracomment>
            <translation>Ajouter un groupe</translation>
        </message>
        <message id="kUfGroupUsers">
            <source>Grupuj użytkowników</source>
            <extracomment>Group the users</extracomment>
            <translation>Grouper les utilisateurs</translation>
        </message>
        <message id="kUfRemoveGroup">
            <source>Usuń grupę</source>
            <extracomment>Remove group</extracomment>
            <translation>Supprimer le groupe</translation>
        </message>
        <message id="kUfAskRemoveGroup">
            <source>Czy na pewno chcesz usunąć grupę?</source>
            <extracomment>Delete the group?</extracomment>
            <translation>Voulez-vous vraiment supprimer le groupe ?</translation>
        </message>
        <message id="kUfAddUser">
            <source>Dodaj użytkownika</source>
            <extracomment>Add user</extracomment>
            <translation>Ajouter un utilisateur</translation>
        </message>
        <message id="kUfRemoveUser">
            <source>Usuń użytkownika</source>
            <extracomment>Remove user</extracomment>
            <translation>Supprimer l'utilisateur</translation>
        </message>
        <message id="kUfSearch">
            <source>Szukaj</source>
            <extracomment>Search</extracomment>
            <translation>Rechercher</translation>
        </message>
        <message id="kUfRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lecture</translation>
        </message>
        <message id="kUfHintRead">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Lecture des utilisateurs</translation>
        </message>
        <message id="kUfAskRead">
            <source>Czy odczytać dane użytkowników z modułów?</source>
            <extracomment>Read users data from modules?</extracomment>
            <translation>Lire les données des utilisateurs depuis les modules ?</translation>
        </message>
        <message id="kUfWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Écriture</translation>
        </message>
        <message id="kUfHintWrite">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Écriture des utilisateurs</translation>
        </message>
        <message id="kUfAskWrite">
            <source>Czy zapisać dane użytkowników do modułów?</source>
            <extracomment>Save users data to modules?</extracomment>
            <translation>Écrire les données des utilisateurs dans les modules ?</translation>
        </message>
        <message id="kUfReport">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Rapport</translation>
        </message>
        <message id="kUfHintReport">
            <source>Raport o użytkownikach</source>
            <extracomment>Users report</extracomment>
            <translation>Rapport sur les utilisateurs</translation>
        </message>
        <message id="kUfEnableAll">
            <source>Włącz we wszystkich modułach</source>
            <extracomment>Enable in all modules</extracomment>
            <translation>Activer dans tous les modules</translation>
        </message>
        <message id="kUfDisableAll">
            <source>Wyłącz we wszystkich modułach</source>
            <extracomment>Disable in all modules</extracomment>
            <translation>Désactiver dans tous les modules</translation>
        </message>
        <message id="kUfBadName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Nom d'utilisateur incorrect</translation>
        </message>
        <message id="kUfBadCode">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Le code doit comporter de 4 à 12 chiffres</translation>
        </message>
        <message id="kUfCodeTaken">
            <source>Podany kod jest już w systemie!</source>
            <extracomment>Entered password already exist</extracomment>
            <translation>Ce code existe déjà dans le système !</translation>
        </message>
        <message id="kUfLedgerTaken">
            <source>Wprowadzony nr księgowy już istnieje</source>
            <extracomment>The ledger number entered already exists</extracomment>
            <translation>Le n° comptable saisi existe déjà</translation>
        </message>
        <message id="kUfAskRemoveCard">
            <source>Czy usunąć kartę użytkownikowi %s</source>
            <extracomment>Remove card for user %s</extracomment>
            <translation>Supprimer la carte de l'utilisateur %s</translation>
        </message>
        <message id="kUfAskRemoveIButton">
            <source>Czy usunąć pastylkę użytkownikowi %s</source>
            <extracomment>Remove iButton for user %s</extracomment>
            <translation>Supprimer l'iButton de l'utilisateur %s</translation>
        </message>
        <message id="kUfAdminFixed">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>L'utilisateur d'id 00001 ne peut pas être supprimé du module. 
Le droit ADMINISTRATEUR ne peut pas être désactivé,  
ni le changement de code bloqué.  </translation>
        </message>
        <message id="kUfCardInIButtonModule">
            <source>Uwaga! Użytkownik posiada kartę a w module jest wybrana pastylka Dallas.</source>
            <extracomment>Warning! Module supports Dallas iButtons and user has got a card.</extracomment>
            <translation>Attention ! L'utilisateur a une carte alors que le module utilise les iButton Dallas.</translation>
        </message>
        <message id="kUfIButtonInCardModule">
            <source>Uwaga! Użytkownik posiada pastylkę Dallas a w module jest wybrana karta.</source>
            <extracomment>Warning! Module supports proximity cards and user has got an Dallas iButton.</extracomment>
            <translation>Attention ! L'utilisateur a un iButton Dallas alors que le module utilise les cartes.</translation>
        </message>
        <message id="kUfAskDeleteUser">
            <source>Czy na pewno chcesz usunąć użytkownika %s?</source>
            <extracomment>Are you sure you want to delete user %s?</extracomment>
            <translation>Voulez-vous vraiment supprimer l'utilisateur %s ?</translation>
        </message>
        <message id="kUfAskDeleteUsers">
            <source>Czy na pewno chcesz usunąć zaznaczonych użytkowników?</source>
            <extracomment>Remove selected users?</extracomment>
            <translation>Voulez-vous vraiment supprimer les utilisateurs sélectionnés ?</translation>
        </message>
        <message id="kUfWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Patientez</translation>
        </message>
        <message id="kUfFilterTitle">
            <source>Filtrowanie, szukanie użytkowników</source>
            <extracomment>Filter, user search</extracomment>
            <translation>Filtrage, recherche d'utilisateurs</translation>
        </message>
        <message id="kUfHintFilterName">
            <source>Filtrowanie wg nazwy użytkownika</source>
            <extracomment>Filter by user name</extracomment>
            <translation>Filtrage par nom d'utilisateur</translation>
        </message>
        <message id="kUfHintFilterId">
            <source>Filtrowanie wg nr ID</source>
            <extracomment>Filter by ID number</extracomment>
            <translation>Filtrage par n° ID</translation>
        </message>
        <message id="kUfAllModules">
            <source>We wszystkich modułach</source>
            <extracomment>In all modules</extracomment>
            <translation>Dans tous les modules</translation>
        </message>
        <message id="kUfHintCardSearch">
            <source>Szukanie użytkownika na podstawie karty</source>
            <extracomment>Searching for user by card</extracomment>
            <translation>Recherche d'un utilisateur par sa carte</translation>
        </message>
        <message id="kUfHintCloseFilter">
            <source>Wyłączenie filtru</source>
            <extracomment>Switch the filter off</extracomment>
            <translation>Désactivation du filtre</translation>
        </message>
        <message id="kUfRemarks">
            <source>Uwagi</source>
            <extracomment>Remarks</extracomment>
            <translation>Remarques</translation>
        </message>
        <message id="kUfBadGroupName">
            <source>Wprowadź poprawną nazwę grupy</source>
            <extracomment>Type correct group name!</extracomment>
            <translation>Saisissez un nom de groupe correct</translation>
        </message>
        <message id="kUfReportParams">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Paramètres du rapport</translation>
        </message>
        <message id="kUfSortIdAsc">
            <source>Sortuj wg ID rosnąco</source>
            <extracomment>Sort by ID ascending</extracomment>
            <translation>Trier par ID croissant</translation>
        </message>
        <message id="kUfSortIdDesc">
            <source>Sortuj wg ID malejąco</source>
            <extracomment>Sort by ID descending</extracomment>
            <translation>Trier par ID décroissant</translation>
        </message>
        <message id="kUfSortNameAsc">
            <source>Sortuj wg nazwy rosnąco</source>
            <extracomment>Sort by name ascending</extracomment>
            <translation>Trier par nom croissant</translation>
        </message>
        <message id="kUfSortNameDesc">
            <source>Sortuj wg nazwy malejąco</source>
            <extracomment>Sort by name descending</extracomment>
            <translation>Trier par nom décroissant</translation>
        </message>
        <message id="kUfAddCard">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message id="kUfRemoveCard">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kUfPhoto">
            <source>Zdjęcie</source>
            <extracomment>Photo</extracomment>
            <translation>Photo</translation>
        </message>
        <message id="kUfReadCard">
            <source>Odczyt karty</source>
            <extracomment>Read card</extracomment>
            <translation>Lire la carte</translation>
        </message>
        <message id="kUfSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Système</translation>
        </message>
        <message id="kUfNameComma">
            <source>Nazwisko, Imię</source>
            <extracomment>Surname, First name</extracomment>
            <translation>Nom, Prénom</translation>
        </message>
        <message id="kUfCardOrIButton">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Carte/iButton</translation>
        </message>
        <message id="kUfModuleList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Liste des modules</translation>
        </message>
        <message id="kUfProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Mot de passe du programme</translation>
        </message>
        <message id="kUfBadProgramPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Mot de passe du programme incorrect</translation>
        </message>
        <message id="kUfReportCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Création du rapport</translation>
        </message>
        <message id="kUfNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>Aucun lecteur de fichiers PDF trouvé dans le système</translation>
        </message>
        <message id="kUfReportFailed">
            <source>Nie można utworzyć raportu</source>
            <extracomment>Cannot create the report</extracomment>
            <translation>Impossible de créer le rapport</translation>
        </message>
        <message id="kUcTitle">
            <source>Dodawanie użytkowników</source>
            <extracomment>Adding users</extracomment>
            <translation>Ajout d'utilisateurs</translation>
        </message>
        <message id="kUcCount">
            <source>Liczba nowych użytkowników</source>
            <extracomment>Number of new users</extracomment>
            <translation>Nombre de nouveaux utilisateurs</translation>
        </message>
        <message id="kUcTemplate">
            <source>Ustawienia jak </source>
            <extracomment>Settings as</extracomment>
            <translation>Réglages comme </translation>
        </message>
        <message id="kUcCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Code</translation>
        </message>
        <message id="kUcNoCode">
            <source>Brak kodu</source>
            <extracomment>Lack of code</extracomment>
            <translation>Sans code</translation>
        </message>
        <message id="kUcUserIdCode">
            <source>Nr ID użytkownika</source>
            <extracomment>User ID number</extracomment>
            <translation>N° ID de l'utilisateur</translation>
        </message>
        <message id="kUcRandomCode">
            <source>Wygeneruj losowo</source>
            <extracomment>Random generate</extracomment>
            <translation>Générer au hasard</translation>
        </message>
        <message id="kUcDigits">
            <source>Liczba cyfr kodu</source>
            <extracomment>Number of code digits</extracomment>
            <translation>Nombre de chiffres du code</translation>
        </message>
        <message id="kUcCreate">
            <source>Utwórz</source>
            <extracomment>Create</extracomment>
            <translation>Créer</translation>
        </message>
    </context>
    <context>
        <name>events</name>
        <message id="kEvGranted">
            <source>%s uprawnione %s</source>
            <extracomment>Access granted - %s %s</extracomment>
            <translation>%s autorisée %s</translation>
        </message>
        <message id="kEvEntryWord">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Entrée</translation>
        </message>
        <message id="kEvExitWord">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Sortie</translation>
        </message>
        <message id="kEvThroughOpenDoor">
            <source>przy otwartych drzwiach</source>
            <extracomment>through opened door</extracomment>
            <translation>avec la porte ouverte</translation>
        </message>
        <message id="kEvResigned">
            <source>Rezygnacja z %s %s</source>
            <extracomment>Access granted - %s %s. Door not opened.</extracomment>
            <translation>Abandon de %s %s</translation>
        </message>
        <message id="kEvOfEntry">
            <source>wejścia</source>
            <extracomment>entry</extracomment>
            <translation>l'entrée</translation>
        </message>
        <message id="kEvOfExit">
            <source>wyjścia</source>
            <extracomment>exit</extracomment>
            <translation>la sortie</translation>
        </message>
        <message id="kEvButtonOpen">
            <source>Otwarcie drzwi przy pomocy przycisku nr %s</source>
            <extracomment>Door unlocking using button no %s</extracomment>
            <translation>Ouverture de la porte par le bouton n° %s</translation>
        </message>
        <message id="kEvForcedEntry">
            <source> Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation> Entrée forcée</translation>
        </message>
        <message id="kEvOutOfSchedule">
            <source>Próba otwarcia niezgodna z harmonogramem dostępu</source>
            <extracomment>Attempt to unlock out of schedule</extracomment>
            <translation>Tentative d'ouverture hors du planning d'accès</translation>
        </message>
        <message id="kEvClosedAfterForced">
            <source>Zamknięcie drzwi po siłowym wejściu</source>
            <extracomment>Closing door after forced entry</extracomment>
            <translation>Fermeture de la porte après entrée forcée</translation>
        </message>
        <message id="kEvClosedLongOpen">
            <source>Zamknięcie długo otwartych drzwi</source>
            <extracomment>Close too long open door</extracomment>
            <translation>Fermeture de la porte restée longtemps ouverte</translation>
        </message>
        <message id="kEvLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Porte ouverte longtemps</translation>
        </message>
        <message id="kEvPassOpenDoor">
            <source>Przejście przy otwartych drzwiach</source>
            <extracomment>Passage through opened door</extracomment>
            <translation>Passage avec la porte ouverte</translation>
        </message>
        <message id="kEvPassFireAlarm">
            <source>Przejście przy otwartych drzwiach (alarm pożarowy)</source>
            <extracomment>Passage through opened door (fire alarm)</extracomment>
            <translation>Passage avec la porte ouverte (alarme incendie)</translation>
        </message>
        <message id="kEvDenied">
            <source>Odmowa dostępu - %s. %s %s</source>
            <extracomment>Access denied - %s %s %s</extracomment>
            <translation>Accès refusé - %s. %s %s</translation>
        </message>
        <message id="kEvEntry">
            <source>wejście</source>
            <extracomment>entry</extracomment>
            <translation>entrée</translation>
        </message>
        <message id="kEvExit">
            <source>wyjście</source>
            <extracomment>exit</extracomment>
            <translation>sortie</translation>
        </message>
        <message id="kEvDotDoorBlocked">
            <source>. Przejście zablokowane</source>
            <extracomment>. Door blocked</extracomment>
            <translation>. Passage bloqué</translation>
        </message>
        <message id="kEvDeniedShort">
            <source>Odmowa dostępu - %s.</source>
            <extracomment>Access denied - %s.</extracomment>
            <translation>Accès refusé - %s.</translation>
        </message>
        <message id="kEvDeviceTamper">
            <source>Sabotaż urządzenia</source>
            <extracomment>Device tamper</extracomment>
            <translation>Sabotage de l'appareil</translation>
        </message>
        <message id="kEvTerminalWord">
            <source>terminal</source>
            <extracomment>terminal</extracomment>
            <translation>terminal</translation>
        </message>
        <message id="kEvTamperEnd">
            <source>Koniec sabotażu</source>
            <extracomment>Tamper restore</extracomment>
            <translation>Fin du sabotage</translation>
        </message>
        <message id="kEvNoReader">
            <source>Brak głowicy</source>
            <extracomment>Lack of reader</extracomment>
            <translation>Pas de tête de lecture</translation>
        </message>
        <message id="kEvInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>entrée d'information</translation>
        </message>
        <message id="kEvBufferInfo">
            <source>Informacja o stanie bufora zdarzeń</source>
            <extracomment>Event buffer information</extracomment>
            <translation>Information sur l'état du tampon d'événements</translation>
        </message>
        <message id="kEvBuffer50">
            <source>bufor pełen w 50%</source>
            <extracomment>buffer filled in 50%</extracomment>
            <translation>tampon plein à 50%</translation>
        </message>
        <message id="kEvBuffer90">
            <source>bufor pełen w 90%</source>
            <extracomment>buffer filled in 90%</extracomment>
            <translation>tampon plein à 90%</translation>
        </message>
        <message id="kEvUnblocking">
            <source>%s odblokowania przejścia</source>
            <extracomment>%s of door unblocking</extracomment>
            <translation>%s du déblocage du passage</translation>
        </message>
        <message id="kEvStart">
            <source>Włączenie</source>
            <extracomment>Start</extracomment>
            <translation>Début</translation>
        </message>
        <message id="kEvEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Fin</translation>
        </message>
        <message id="kEvModuleRestart">
            <source>Restart modułu</source>
            <extracomment>Module restart</extracomment>
            <translation>Redémarrage du module</translation>
        </message>
        <message id="kEvProgram">
            <source>program</source>
            <extracomment>program</extracomment>
            <translation>programme</translation>
        </message>
        <message id="kEvBlocking">
            <source>%s zablokowania przejścia</source>
            <extracomment>%s of door blocking</extracomment>
            <translation>%s du blocage du passage</translation>
        </message>
        <message id="kEvUserChange">
            <source>%s użytkownika</source>
            <extracomment>%s user</extracomment>
            <translation>%s l'utilisateur</translation>
        </message>
        <message id="kEvAdding">
            <source>Dodanie</source>
            <extracomment>Adding</extracomment>
            <translation>Ajout de</translation>
        </message>
        <message id="kEvRemoving">
            <source>Usunięcie</source>
            <extracomment>Removing</extracomment>
            <translation>Suppression de</translation>
        </message>
        <message id="kEvModifying">
            <source>Modyfikacja parametrów</source>
            <extracomment>Modification of parameters of</extracomment>
            <translation>Modification des paramètres de</translation>
        </message>
        <message id="kEvConfigChange">
            <source>Zmiana konfiguracji modułu</source>
            <extracomment>Module configuration change</extracomment>
            <translation>Modification de la configuration du module</translation>
        </message>
        <message id="kEvServiceMode">
            <source>%s trybu serwisowego</source>
            <extracomment>%s of service mode</extracomment>
            <translation>%s du mode service</translation>
        </message>
        <message id="kEvNewTime">
            <source>Ustawienie nowego czasu </source>
            <extracomment>Setting new time </extracomment>
            <translation>Réglage de la nouvelle heure </translation>
        </message>
        <message id="kEvClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Panne de l'horloge</translation>
        </message>
        <message id="kEvNewTimeCommand">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Commande de réglage de l'heure</translation>
        </message>
        <message id="kEvKeypadRestart">
            <source>Restart manipulatora/klawiatury</source>
            <extracomment>Keypad restart</extracomment>
            <translation>Redémarrage du clavier</translation>
        </message>
        <message id="kEvNoKeypad">
            <source>Brak manipulatora/klawiatury</source>
            <extracomment>Lack of keypad</extracomment>
            <translation>Pas de clavier</translation>
        </message>
        <message id="kEvKeypadDetected">
            <source>Wykryto manipulator/klawiaturę</source>
            <extracomment>Keypad detected</extracomment>
            <translation>Clavier détecté</translation>
        </message>
        <message id="kEvGrantedNoDoor">
            <source>%s uprawnione bez kontroli stanu drzwi</source>
            <extracomment>Access granted - %s. Door status is not monitored</extracomment>
            <translation>%s autorisée sans contrôle de l'état de la porte</translation>
        </message>
        <message id="kEvDeniedNoDoor">
            <source>Odmowa dostępu - %s. Bez kontroli stanu drzwi</source>
            <extracomment>Access denied - %s. Door status is not monitored</extracomment>
            <translation>Accès refusé - %s. Sans contrôle de l'état de la porte</translation>
        </message>
        <message id="kEvAntiPassbackReset">
            <source>Skasowanie flagi Anti Passback</source>
            <extracomment>Anti Passback reset</extracomment>
            <translation>Remise à zéro de l'indicateur Anti Passback</translation>
        </message>
        <message id="kEvKeypadTamper">
            <source>Sabotaż manipulatora/klawiatury</source>
            <extracomment>Keypad tamper</extracomment>
            <translation>Sabotage du clavier</translation>
        </message>
        <message id="kEvKeypadTamperEnd">
            <source>Koniec sabotażu manipulatora/klawiatury</source>
            <extracomment>End of keypad tamper</extracomment>
            <translation>Fin du sabotage du clavier</translation>
        </message>
        <message id="kEvFireUnblock">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Incendie - déblocage du passage</translation>
        </message>
        <message id="kEvAlarmBlock">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Alarme - blocage du passage</translation>
        </message>
        <message id="kEvBell">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Signal de sonnette</translation>
        </message>
        <message id="kEvAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Panne d'alimentation AC</translation>
        </message>
        <message id="kEvAcRestored">
            <source>Przywrócono zasilanie AC</source>
            <extracomment>AC supply restore</extracomment>
            <translation>Alimentation AC rétablie</translation>
        </message>
        <message id="kEvLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Batterie déchargée</translation>
        </message>
        <message id="kEvBatteryOk">
            <source>Akumulator naładowany</source>
            <extracomment>Battery OK</extracomment>
            <translation>Batterie chargée</translation>
        </message>
        <message id="kEvSummerEnded">
            <source>Zmiana czasu z letniego na zimowy</source>
            <extracomment>Summer time ended</extracomment>
            <translation>Passage de l'heure d'été à l'heure d'hiver</translation>
        </message>
        <message id="kEvSummerStarted">
            <source>Zmiana czasu z zimowego na letni</source>
            <extracomment>Summer time started</extracomment>
            <translation>Passage de l'heure d'hiver à l'heure d'été</translation>
        </message>
        <message id="kEvTerminalUnblocked">
            <source>Odblokowanie terminala</source>
            <extracomment>Terminal unblocked</extracomment>
            <translation>Déblocage du terminal</translation>
        </message>
        <message id="kEvAntiScannerEnd">
            <source>Koniec funkcji Antyskaner</source>
            <extracomment>End of Anti-Scanner function</extracomment>
            <translation>Fin de la fonction Anti-scanner</translation>
        </message>
        <message id="kEvEntriesLimit">
            <source>Odmowa dostępu z powodu przekroczenia limitu wejść</source>
            <extracomment>Access denied. Entries limit exceeded.</extracomment>
            <translation>Accès refusé : limite d'entrées dépassée</translation>
        </message>
        <message id="kEvDiscontinuity">
            <source>!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!</source>
            <extracomment>!!! EVENTS DISCONTINUITY !!!</extracomment>
            <translation>!!! DISCONTINUITÉ DES ÉVÉNEMENTS !!!</translation>
        </message>
        <message id="kEvPassage">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Passage</translation>
        </message>
        <message id="kEvAntiScanner">
            <source>Anty-Skaner</source>
            <extracomment>Anti-Scanner</extracomment>
            <translation>Anti-scanner</translation>
        </message>
        <message id="kEvFiveAttempts">
            <source>Było 5 prób użycia nieznanego identyfikatora</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>5 tentatives avec un identifiant inconnu</translation>
        </message>
        <message id="kEvIButton">
            <source>pastylka %s</source>
            <extracomment>iButton %s</extracomment>
            <translation>iButton %s</translation>
        </message>
        <message id="kEvReaderDetected">
            <source>Wykryto głowicę</source>
            <extracomment>Reader detected</extracomment>
            <translation>Tête de lecture détectée</translation>
        </message>
        <message id="kEvTerminalN">
            <source>terminal %s</source>
            <extracomment>terminal %s</extracomment>
            <translation>terminal %s</translation>
        </message>
        <message id="kEvModuleWord">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>module</translation>
        </message>
        <message id="kEvRestartCommand">
            <source>Polecenie restartu modułu</source>
            <extracomment>Module restart command</extracomment>
            <translation>Commande de redémarrage du module</translation>
        </message>
        <message id="kEvCodeChange">
            <source>Zmiana kodu użytkownika</source>
            <extracomment>User code change</extracomment>
            <translation>Changement du code de l'utilisateur</translation>
        </message>
        <message id="kEvCodeChangeAdmin">
            <source>Zmiana kodu użytkownika przy asyście administratora</source>
            <extracomment>Change user code with administrator assistance</extracomment>
            <translation>Changement du code de l'utilisateur avec l'aide de l'administrateur</translation>
        </message>
        <message id="kEvCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Code d'utilisateur deviné</translation>
        </message>
        <message id="kEvCodeRecognised">
            <source>Trafiono kod użytkownika</source>
            <extracomment>User access code recognized</extracomment>
            <translation>Code d'utilisateur trouvé</translation>
        </message>
        <message id="kEvIdChange">
            <source>Zmiana ID użytkownika</source>
            <extracomment>User ID change</extracomment>
            <translation>Changement de l'ID de l'utilisateur</translation>
        </message>
        <message id="kEvTerminalCap">
            <source>Terminal</source>
            <extracomment>Terminal</extracomment>
            <translation>Terminal</translation>
        </message>
        <message id="kEvInput1">
            <source>wejście nr 1</source>
            <extracomment>input 1</extracomment>
            <translation>entrée n° 1</translation>
        </message>
        <message id="kEvInput2">
            <source>wejście nr 2</source>
            <extracomment>input 2</extracomment>
            <translation>entrée n° 2</translation>
        </message>
        <message id="kEvInput3">
            <source>wejście nr 3</source>
            <extracomment>input 3</extracomment>
            <translation>entrée n° 3</translation>
        </message>
        <message id="kEvInput4">
            <source>wejście nr 4</source>
            <extracomment>input No. 4</extracomment>
            <translation>entrée n° 4</translation>
        </message>
        <message id="kEvInput5">
            <source>wejście nr 5</source>
            <extracomment>input No. 5</extracomment>
            <translation>entrée n° 5</translation>
        </message>
        <message id="kEvDoorUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Déblocage du passage</translation>
        </message>
        <message id="kEvDallasReader">
            <source>c. Dallas %s</source>
            <extracomment>Dallas reader %s</extracomment>
            <translation>lect. Dallas %s</translation>
        </message>
        <message id="kEvTerminalCard">
            <source>terminal %s karta</source>
            <extracomment>terminal %s card</extracomment>
            <translation>terminal %s carte</translation>
        </message>
        <message id="kEvTerminalCode">
            <source>terminal %s kod</source>
            <extracomment>terminal %s code</extracomment>
            <translation>terminal %s code</translation>
        </message>
        <message id="kEvTerminalCardCode">
            <source>terminal %s karta + kod</source>
            <extracomment>terminal %s card + code</extracomment>
            <translation>terminal %s carte + code</translation>
        </message>
        <message id="kEvAtOpenDoor">
            <source>przy otwartych drzwiach </source>
            <extracomment>at open door </extracomment>
            <translation>avec la porte ouverte </translation>
        </message>
        <message id="kEvAntiPassback">
            <source>Anti passback</source>
            <extracomment>Anti passback</extracomment>
            <translation>Anti passback</translation>
        </message>
        <message id="kEvOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>de service</translation>
        </message>
        <message id="kEvInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Entrée %d</translation>
        </message>
        <message id="kEvDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Passage bloqué</translation>
        </message>
        <message id="kEvSluice">
            <source>śluza</source>
            <extracomment>sluice</extracomment>
            <translation>sas</translation>
        </message>
        <message id="kEvTimeParameter">
            <source>parametr czasowy</source>
            <extracomment>Time parameter</extracomment>
            <translation>paramètre horaire</translation>
        </message>
        <message id="kEvUnknownUser">
            <source>Użytkownik o  id %00000.5d</source>
            <extracomment>User with  id %00000.5d</extracomment>
            <translation>Utilisateur d'id %00000.5d</translation>
        </message>
        <message id="kEvConfigOpened">
            <source>Otwarcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file opened</extracomment>
            <translation>Ouverture du fichier de configuration</translation>
        </message>
        <message id="kEvConfigClosed">
            <source>Zamknięcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file closed</extracomment>
            <translation>Fermeture du fichier de configuration</translation>
        </message>
        <message id="kEvDataReadout">
            <source>Odczyt danych</source>
            <extracomment>Data readout</extracomment>
            <translation>Lecture des données</translation>
        </message>
        <message id="kEvDataSaving">
            <source>Zapis danych</source>
            <extracomment>Data saving</extracomment>
            <translation>Écriture des données</translation>
        </message>
        <message id="kEvSystemIdChanged">
            <source>Zmieniono identyfikator systemu</source>
            <extracomment>System identifier changed</extracomment>
            <translation>Identifiant du système modifié</translation>
        </message>
        <message id="kEvAlarmHandled">
            <source>Obsłużenie alarmu</source>
            <extracomment>Alarm checking</extracomment>
            <translation>Traitement de l'alarme</translation>
        </message>
        <message id="kEvStoreFailed">
            <source>Baza zdarzeń %s nie przyjmuje zdarzeń: %s. Zdarzenia nie zapisane pozostają w modułach i zostaną odczytane ponownie.</source>
            <extracomment>The event database %s does not take events: %s. Events not stored stay in the modules and will be read again.</extracomment>
            <translation>La base d'événements %s n'accepte pas les événements : %s. Les événements non enregistrés restent dans les modules et seront relus.</translation>
        </message>
        <message id="kEvMemoryOverrun">
            <source>Nadpisane w pamięci modułu nieodczytane zdarzenia: %d</source>
            <extracomment>Unread events overwritten in the module memory: %d</extracomment>
            <translation>Événements non lus écrasés dans la mémoire du module : %d</translation>
        </message>
        <message id="kEvUnknownKind">
            <source>Nieznane zdarzenie (kod %d)</source>
            <extracomment>Unknown event (code %d)</extracomment>
            <translation>Événement inconnu (code %d)</translation>
        </message>
        <message id="kEvUnknownDetail">
            <source>%s (kod %d)</source>
            <extracomment>%s (code %d)</extracomment>
            <translation>%s (code %d)</translation>
        </message>
        <message id="kEvProgramEvent">
            <source>Zdarzenie programu</source>
            <extracomment>Program event</extracomment>
            <translation>Événement du programme</translation>
        </message>
        <message id="kKindGranted">
            <source> Przejście uprawnione</source>
            <extracomment> Access granted</extracomment>
            <translation> Passage autorisé</translation>
        </message>
        <message id="kKindResigned">
            <source> Rezygnacja z przejścia</source>
            <extracomment> Access granted. Door not opened. </extracomment>
            <translation> Abandon du passage</translation>
        </message>
        <message id="kKindButton">
            <source> Przejście uprawnione po użyciu przycisku</source>
            <extracomment> Authorized open after door unlocking by using a button</extracomment>
            <translation> Passage autorisé après utilisation du bouton</translation>
        </message>
        <message id="kKindForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrée forcée</translation>
        </message>
        <message id="kKindDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Accès refusé</translation>
        </message>
        <message id="kKindFiveAttempts">
            <source>5 prób użycia nieznanego identyfikatora</source>
            <extracomment> 5 invalid attempts</extracomment>
            <translation>5 tentatives avec un identifiant inconnu</translation>
        </message>
        <message id="kKindModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Sabotage du module</translation>
        </message>
        <message id="kKindInfoInput">
            <source> Uaktywnienie wejścia informacyjnego</source>
            <extracomment> Information input triggered</extracomment>
            <translation> Activation de l'entrée d'information</translation>
        </message>
        <message id="kKindUnblocking">
            <source> Włączenie/wyłączenie odblokowania przejścia</source>
            <extracomment>Door unblocking start/end</extracomment>
            <translation> Début/fin du déblocage du passage</translation>
        </message>
        <message id="kKindRestart">
            <source> Restart modułu</source>
            <extracomment> Module restart</extracomment>
            <translation> Redémarrage du module</translation>
        </message>
        <message id="kKindBlocking">
            <source> Włączenie/wyłączenie zablokowania przejścia</source>
            <extracomment>Door blocking start/end</extracomment>
            <translation> Début/fin du blocage du passage</translation>
        </message>
        <message id="kKindUsersData">
            <source> Dane użytkowników</source>
            <extracomment>Users data</extracomment>
            <translation> Données des utilisateurs</translation>
        </message>
        <message id="kKindServiceMode">
            <source> Włączenie/wyłączenie trybu serwisowego</source>
            <extracomment> Service mode start/end</extracomment>
            <translation> Début/fin du mode service</translation>
        </message>
        <message id="kKindClock">
            <source> Zegar</source>
            <extracomment> Clock</extracomment>
            <translation> Horloge</translation>
        </message>
        <message id="kKindTerminalState">
            <source> Stan terminala</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation> État du terminal</translation>
        </message>
        <message id="kKindAcState">
            <source> Stan zasilania sieciowego</source>
            <extracomment>AC power supply state</extracomment>
            <translation> État de l'alimentation secteur</translation>
        </message>
        <message id="kKindBatteryState">
            <source>Stan akumulatora</source>
            <extracomment>Battery state</extracomment>
            <translation>État de la batterie</translation>
        </message>
        <message id="kSelectAll">
            <source>Zaznacz wszystko</source>
            <extracomment>Select all</extracomment>
            <translation>Tout sélectionner</translation>
        </message>
        <message id="kDeselectAll">
            <source>Odznacz wszystko</source>
            <extracomment>Deselect all</extracomment>
            <translation>Tout désélectionner</translation>
        </message>
        <message id="kEvColDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Date</translation>
        </message>
        <message id="kEvColTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Heure</translation>
        </message>
        <message id="kEvColEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Événements</translation>
        </message>
        <message id="kEvColUser">
            <source>Użytkownik</source>
            <extracomment>User</extracomment>
            <translation>Utilisateur</translation>
        </message>
        <message id="kEvColDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Détails</translation>
        </message>
        <message id="kEvColModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nom du module</translation>
        </message>
        <message id="kEvColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Adresse</translation>
        </message>
        <message id="kEvColPayroll">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>N° comptable</translation>
        </message>
        <message id="kEvColE">
            <source>E</source>
            <extracomment>E</extracomment>
            <translation>E</translation>
        </message>
        <message id="kEvColU">
            <source>U</source>
            <extracomment>U</extracomment>
            <translation>U</translation>
        </message>
        <message id="kEvColS">
            <source>S</source>
            <extracomment>S</extracomment>
            <translation>S</translation>
        </message>
        <message id="kEvWaitTitle">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Patientez</translation>
        </message>
        <message id="kEvOpeningDatabase">
            <source>Trwa otwieranie bazy zdarzeń</source>
            <extracomment>Loading data from database</extracomment>
            <translation>Ouverture de la base d'événements en cours</translation>
        </message>
        <message id="kEvFilterOn">
            <source>Filtr zdarzeń włączony</source>
            <extracomment>Event filter enabled</extracomment>
            <translation>Filtre d'événements activé</translation>
        </message>
        <message id="kEvFilterKinds">
            <source>Typy zdarzeń: %d z %d</source>
            <extracomment>Event kinds: %d of %d</extracomment>
            <translation>Types d'événements : %d sur %d</translation>
        </message>
        <message id="kEvFilterUsers">
            <source>Użytkownicy: %s</source>
            <extracomment>Users: %s</extracomment>
            <translation>Utilisateurs : %s</translation>
        </message>
        <message id="kEvFilterUserList">
            <source>Użytkownicy z listy: %d, grupy: %d</source>
            <extracomment>Users from the list: %d, groups: %d</extracomment>
            <translation>Utilisateurs de la liste : %d, groupes : %d</translation>
        </message>
        <message id="kEvFilterModules">
            <source>Moduły: %s</source>
            <extracomment>Modules: %s</extracomment>
            <translation>Modules : %s</translation>
        </message>
        <message id="kEvFilterFrom">
            <source>Od %s</source>
            <extracomment>From %s</extracomment>
            <translation>Du %s</translation>
        </message>
        <message id="kEvFilterTo">
            <source>Do %s</source>
            <extracomment>To %s</extracomment>
            <translation>Au %s</translation>
        </message>
        <message id="kEvSelectEvents">
            <source>Wybierz zdarzenia!</source>
            <extracomment>Select events!</extracomment>
            <translation>Choisissez les événements !</translation>
        </message>
        <message id="kEvAllSystemUsers">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Tous les utilisateurs du système</translation>
        </message>
        <message id="kEvNewFilter">
            <source>Nowy filtr</source>
            <extracomment>New filter</extracomment>
            <translation>Nouveau filtre</translation>
        </message>
        <message id="kEvChooseFilter">
            <source>Wybierz filtr</source>
            <extracomment>Choose a filter</extracomment>
            <translation>Choisissez un filtre</translation>
        </message>
        <message id="kEvDeleteFilterAsk">
            <source>Czy usunąć filtr zdarzeń &quot;%s&quot;?</source>
            <extracomment>Delete the event filter &quot;%s&quot;?</extracomment>
            <translation>Supprimer le filtre d'événements &quot;%s&quot; ?</translation>
        </message>
        <message id="kEvTotalLabel">
            <source> Całkowita liczba zdarzeń: </source>
            <extracomment>Total events number: </extracomment>
            <translation> Nombre total d'événements : </translation>
        </message>
        <message id="kEvMemoryFile">
            <source>%s (Memory:%d) --&gt; File:%s</source>
            <extracomment>%s (Memory:%d) --&gt; File:%s</extracomment>
            <translation>%s (Mémoire:%d) --&gt; Fichier:%s</translation>
        </message>
        <message id="kEvToReadLabel">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Nombre d'événements à relever : </translation>
        </message>
        <message id="kEvTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Suivi</translation>
        </message>
        <message id="kEvTrackingHint">
            <source>Włączenie/wyłączenie śledzenia zdarzeń</source>
            <extracomment>Events tracking enable/disable</extracomment>
            <translation>Activer/désactiver le suivi des événements</translation>
        </message>
        <message id="kEvReadoutHint">
            <source>Włączenie/wyłączenie pobierania zdarzeń</source>
            <extracomment>Events readout enable/disable</extracomment>
            <translation>Activer/désactiver le relevé des événements</translation>
        </message>
        <message id="kEvMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Événements</translation>
        </message>
        <message id="kEvMenuFilter">
            <source>Filtr zdarzeń</source>
            <extracomment>Event filter</extracomment>
            <translation>Filtre d'événements</translation>
        </message>
        <message id="kEvMenuBackup">
            <source>Eksportuj</source>
            <extracomment>Export</extracomment>
            <translation>Exporter</translation>
        </message>
        <message id="kEvMenuColours">
            <source>Kolory zdarzeń</source>
            <extracomment>Event colours</extracomment>
            <translation>Couleurs des événements</translation>
        </message>
        <message id="kEvMenuExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Export</translation>
        </message>
        <message id="kEvMenuExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Export des événements au format %s</translation>
        </message>
        <message id="kEvMenuToRead">
            <source>Zdarzenia do pobrania</source>
            <extracomment>Events to read</extracomment>
            <translation>Événements à relever</translation>
        </message>
        <message id="kEvMenuPresence">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Rapport de présence</translation>
        </message>
        <message id="kEvMenuPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Contrôle de présence</translation>
        </message>
        <message id="kEvMenuPreview">
            <source>Podgląd</source>
            <extracomment>Preview</extracomment>
            <translation>Aperçu</translation>
        </message>
        <message id="kEvMenuUserPreview">
            <source>Podgląd użytkownika</source>
            <extracomment>User preview</extracomment>
            <translation>Aperçu de l'utilisateur</translation>
        </message>
        <message id="kEvMenuReports">
            <source>Raporty</source>
            <extracomment>Reports</extracomment>
            <translation>Rapports</translation>
        </message>
        <message id="kEvMenuMakeReport">
            <source>Wykonaj raport</source>
            <extracomment>Make a report</extracomment>
            <translation>Créer un rapport</translation>
        </message>
        <message id="kEvMenuArchive">
            <source>Eksport do archiwum</source>
            <extracomment>Export to the archive</extracomment>
            <translation>Export vers l'archive</translation>
        </message>
        <message id="kEvToReadTitle">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Nombre d'événements à relever : </translation>
        </message>
        <message id="kEvEventTypes">
            <source>Typy zdarzeń</source>
            <extracomment>Event types</extracomment>
            <translation>Types d'événements</translation>
        </message>
        <message id="kEvInvert">
            <source>Odwróć zaznaczenie</source>
            <extracomment>Invert selection</extracomment>
            <translation>Inverser la sélection</translation>
        </message>
        <message id="kEvApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Appliquer</translation>
        </message>
        <message id="kEvReset">
            <source>Resetuj</source>
            <extracomment>Reset</extracomment>
            <translation>Réinitialiser</translation>
        </message>
        <message id="kEvCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kEvSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Enregistrer</translation>
        </message>
        <message id="kEvDelete">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kEvUsersBox">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utilisateurs</translation>
        </message>
        <message id="kEvModulesBox">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modules</translation>
        </message>
        <message id="kEvFromDate">
            <source>Od</source>
            <extracomment>From</extracomment>
            <translation>Du</translation>
        </message>
        <message id="kEvToDate">
            <source>Do</source>
            <extracomment>To</extracomment>
            <translation>Au</translation>
        </message>
        <message id="kEvProgramEvents">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Événements du programme</translation>
        </message>
        <message id="kEvWindowTitle">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Événements</translation>
        </message>
        <message id="kEvDateRange">
            <source>Zakres dat</source>
            <extracomment>Date range</extracomment>
            <translation>Plage de dates</translation>
        </message>
        <message id="kEvSavedFilters">
            <source>Zapisane filtry</source>
            <extracomment>Saved filters</extracomment>
            <translation>Filtres enregistrés</translation>
        </message>
        <message id="kEvCsv">
            <source>CSV</source>
            <extracomment>CSV</extracomment>
            <translation>CSV</translation>
        </message>
        <message id="kEvExcel">
            <source>Excel</source>
            <extracomment>Excel</extracomment>
            <translation>Excel</translation>
        </message>
        <message id="kAlDoorOpenLong">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Porte ouverte longtemps</translation>
        </message>
        <message id="kAlDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Passage bloqué</translation>
        </message>
        <message id="kAlForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrée forcée</translation>
        </message>
        <message id="kAlScan">
            <source>Próba skanowania</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>Tentative de scannage</translation>
        </message>
        <message id="kAlService">
            <source>Włączenie trybu serwisowego</source>
            <extracomment>Start of service mode</extracomment>
            <translation>Début du mode service</translation>
        </message>
        <message id="kAlClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Panne de l'horloge</translation>
        </message>
        <message id="kAlNoTerminal">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Absence du terminal</translation>
        </message>
        <message id="kAlModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Sabotage du module</translation>
        </message>
        <message id="kAlBuf50">
            <source>Bufor zdarzeń zapełniony w 50%</source>
            <extracomment>Event log 50% filled</extracomment>
            <translation>Tampon d'événements rempli à 50%</translation>
        </message>
        <message id="kAlBuf90">
            <source>Bufor zdarzeń zapełniony w 90%</source>
            <extracomment>Event log 90% filled</extracomment>
            <translation>Tampon d'événements rempli à 90%</translation>
        </message>
        <message id="kAlDoorUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Passage débloqué</translation>
        </message>
        <message id="kAlAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Panne d'alimentation AC</translation>
        </message>
        <message id="kAlLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Batterie déchargée</translation>
        </message>
        <message id="kAlNoBattery">
            <source>Brak akumulatora</source>
            <extracomment>Lack of battery</extracomment>
            <translation>Pas de batterie</translation>
        </message>
        <message id="kAlDoorOpen">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Porte ouverte</translation>
        </message>
        <message id="kAlTerminalTamper">
            <source>Sabotaż terminala</source>
            <extracomment>Keypad/reader tamper</extracomment>
            <translation>Sabotage du terminal</translation>
        </message>
        <message id="kAlOutput1">
            <source>Wyjście 1</source>
            <extracomment>Output 1</extracomment>
            <translation>Sortie 1</translation>
        </message>
        <message id="kAlOutput2">
            <source>Wyjście 2</source>
            <extracomment>Output 2</extracomment>
            <translation>Sortie 2</translation>
        </message>
        <message id="kAlRelay">
            <source>Przekaźnik</source>
            <extracomment>Relay</extracomment>
            <translation>Relais</translation>
        </message>
        <message id="kAlPowerGroup">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>État de l'alimentation</translation>
        </message>
        <message id="kAlTerminalsGroup">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>État des terminaux</translation>
        </message>
        <message id="kAlDoorGroup">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>État du passage</translation>
        </message>
        <message id="kAlIoGroup">
            <source>Stan wejść, wyjść, przekaźnika</source>
            <extracomment>Inputs, outputs, relay state</extracomment>
            <translation>État des entrées, sorties, relais</translation>
        </message>
        <message id="kAlWindowCaption">
            <source>Sygnalizacja stanow alarmowych</source>
            <extracomment>Alarm state signalling</extracomment>
            <translation>Signalisation des états d'alarme</translation>
        </message>
        <message id="kAlNoSoundDevice">
            <source>Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie</source>
            <extracomment>No sound device – signalling on the screen only</extracomment>
            <translation>Pas de périphérique audio - signalisation à l'écran uniquement</translation>
        </message>
        <message id="kAlPopupSetting">
            <source>Pokaż okno przy alarmie</source>
            <extracomment>Show the window on an alarm</extracomment>
            <translation>Afficher la fenêtre lors d'une alarme</translation>
        </message>
        <message id="kAlSoundSetting">
            <source>Sygnalizacja dźwiękowa</source>
            <extracomment>Sound signalling</extracomment>
            <translation>Signalisation sonore</translation>
        </message>
        <message id="kAlSoundFile">
            <source>Plik dźwięku</source>
            <extracomment>Sound file</extracomment>
            <translation>Fichier son</translation>
        </message>
        <message id="kAlWavFilter">
            <source>Plik (*.wav)</source>
            <extracomment>File (*.wav)</extracomment>
            <translation>Fichier (*.wav)</translation>
        </message>
        <message id="kAlAcknowledgeHint">
            <source>Potwierdź</source>
            <extracomment>Acknowledge</extracomment>
            <translation>Acquitter</translation>
        </message>
        <message id="kAlAlarmModules">
            <source>Moduły z niepotwierdzonymi alarmami</source>
            <extracomment>Modules with unacknowledged alarms</extracomment>
            <translation>Modules avec des alarmes non acquittées</translation>
        </message>
        <message id="kAlNotifyBody">
            <source>Moduł %d  %s</source>
            <extracomment>Module %d  %s</extracomment>
            <translation>Module %d  %s</translation>
        </message>
        <message id="kAlChooseSound">
            <source>Wybierz dźwięk alarmu</source>
            <extracomment>Choose the alarm sound</extracomment>
            <translation>Choisissez le son de l'alarme</translation>
        </message>
        <message id="kAlSettingsGroup">
            <source>Sygnalizacja</source>
            <extracomment>Signalling</extracomment>
            <translation>Signalisation</translation>
        </message>
        <message id="kAlSoundUnplayable">
            <source>Nie można odtworzyć pliku %s; gra wbudowany dźwięk</source>
            <extracomment>Cannot play the file %s; the built-in sound plays</extracomment>
            <translation>Impossible de lire le fichier %s ; le son intégré est joué</translation>
        </message>
        <message id="kCentralProgressNotSite">
            <source>wiersz postępu źródła %s nie należy do tego obiektu</source>
            <extracomment>the progress row of source %s is not this site's</extracomment>
            <translation>la ligne de progression de la source %s n'appartient pas à ce site</translation>
        </message>
        <message id="kCentralDiverged">
            <source>lokalny wiersz %d nie jest wierszem zapisanym jako znacznik (baza odtworzona, zastąpiona albo zmieniona)</source>
            <extracomment>the local row %d is not the row stored as the mark (the database was restored, replaced or changed)</extracomment>
            <translation>la ligne locale %d n'est pas la ligne enregistrée comme repère (base restaurée, remplacée ou modifiée)</translation>
        </message>
        <message id="kCentralMarkBack">
            <source>znacznik źródła %s cofnął się</source>
            <extracomment>the mark of source %s went back</extracomment>
            <translation>le repère de la source %s a reculé</translation>
        </message>
        <message id="kCentralLocalUnreadable">
            <source>nie można odczytać bazy zdarzeń</source>
            <extracomment>the event database cannot be read</extracomment>
            <translation>impossible de lire la base d'événements</translation>
        </message>
        <message id="kCentralGroup">
            <source>Centralny magazyn zdarzeń</source>
            <extracomment>Central event store</extracomment>
            <translation>Stockage central des événements</translation>
        </message>
        <message id="kCentralConninfo">
            <source>Połączenie (conninfo):</source>
            <extracomment>Connection (conninfo):</extracomment>
            <translation>Connexion (conninfo) :</translation>
        </message>
        <message id="kCentralPushOn">
            <source>Wysyłaj zdarzenia do magazynu centralnego</source>
            <extracomment>Push the events into the central store</extracomment>
            <translation>Envoyer les événements au stockage central</translation>
        </message>
        <message id="kCentralPasswordRefused">
            <source>Tekst połączenia zawiera hasło. Zapisz hasło w ~/.pgpass albo użyj certyfikatu klienta; ustawień magazynu centralnego nie zapisano.</source>
            <extracomment>The connection text holds a password. Keep the password in ~/.pgpass or use a client certificate; the central store settings were not saved.</extracomment>
            <translation>Le texte de connexion contient un mot de passe. Conservez le mot de passe dans ~/.pgpass ou utilisez un certificat client ; les paramètres du stockage central n'ont pas été enregistrés.</translation>
        </message>
        <message id="kCentralStatusWaiting">
            <source>Centrala: czeka %d zdarzenie|Centrala: czekają %d zdarzenia|Centrala: czeka %d zdarzeń</source>
            <extracomment>Central store: %d event waiting|Central store: %d events waiting</extracomment>
            <translation>Central : %d événement en attente|Central : %d événements en attente</translation>
        </message>
        <message id="kCentralStatusStarting">
            <source>Centrala: łączenie</source>
            <extracomment>Central store: connecting</extracomment>
            <translation>Central : connexion</translation>
        </message>
        <message id="kCentralStatusError">
            <source>%s; ostatni błąd: %s</source>
            <extracomment>%s; last error: %s</extracomment>
            <translation>%s ; dernière erreur : %s</translation>
        </message>
        <message id="kCentralStatusSent">
            <source>Centrala: wszystko wysłane</source>
            <extracomment>Central store: every event sent</extracomment>
            <translation>Central : tout est envoyé</translation>
        </message>
    </context>
    <context>
        <name>schedules</name>
        <message id="kSchDailyLimit">
            <source>Wyczerpano limit schematów dziennych!</source>
            <extracomment>Daily schedule limit exhausted!</extracomment>
            <translation>Limite de plannings journaliers épuisée !</translation>
        </message>
        <message id="kSchExists">
            <source>Podany schemat czasowy już istnieje</source>
            <extracomment>Entered schedule already exist</extracomment>
            <translation>Ce planning horaire existe déjà</translation>
        </message>
        <message id="kSchDailyDefaultName">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Plan. journ. </translation>
        </message>
        <message id="kSchDeleteDaily">
            <source>Czy usunąć schemat dzienny?</source>
            <extracomment>Remove daily schedule?</extracomment>
            <translation>Supprimer le planning journalier ?</translation>
        </message>
        <message id="kSchFrameNotAdded">
            <source>Nie można dodać ramki czasowej</source>
            <extracomment>Time slot cennot be added</extracomment>
            <translation>Impossible d'ajouter une plage horaire</translation>
        </message>
        <message id="kSchFrameCounters">
            <source>Liczba ramek czasowych %d   pozostało wolnych %d</source>
            <extracomment>Number of time slots %d   remained available %d</extracomment>
            <translation>Nombre de plages horaires %d   restant libres %d</translation>
        </message>
        <message id="kSchDailyMissing">
            <source>Schemat dzienny %d nie istnieje</source>
            <extracomment>Daily schedule %d does not exist</extracomment>
            <translation>Le planning journalier %d n'existe pas</translation>
        </message>
        <message id="kSchFrameMissing">
            <source>Ramka %d nie istnieje</source>
            <extracomment>Frame %d does not exist</extracomment>
            <translation>La plage %d n'existe pas</translation>
        </message>
        <message id="kSchInvalidTime">
            <source>Niepoprawny czas ramki (od 00:00 do 23:59, do najpóźniej 24:00)</source>
            <extracomment>Invalid frame time (from 00:00 to 23:59, to 24:00 at the latest)</extracomment>
            <translation>Heure de plage incorrecte (de 00:00 à 23:59, jusqu'à 24:00 au plus tard)</translation>
        </message>
        <message id="kSchDailyUsedBy">
            <source>Schemat dzienny %s jest używany w schematach tygodniowych: %s.Te dni otrzymają brak dostępu.</source>
            <extracomment>Daily schedule %s is used in the weekly schedules: %s.
Those days will get no access.</extracomment>
            <translation>Le planning journalier %s est utilisé dans les plannings hebdomadaires : %s.
Ces jours n'auront aucun accès.</translation>
        </message>
        <message id="kSchWeeklyLimit">
            <source>Wyczerpano limit schematów tygodniowych!</source>
            <extracomment>Weekly schedule limit is finished</extracomment>
            <translation>Limite de plannings hebdomadaires épuisée !</translation>
        </message>
        <message id="kSchWeeklyDefaultName">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Plan. hebdo. </translation>
        </message>
        <message id="kSchWeeklyUsedByUsers">
            <source>Schemat %s został już przydzielony użytkownikom!Usunięcie schematu spowoduje ustawienie brak dostępu tym użytkownikom.</source>
            <extracomment>Schedule %s has already been assigned to users!
Removing the schedule will set no access for those users.</extracomment>
            <translation>Le planning %s a déjà été attribué à des utilisateurs !
Sa suppression laissera ces utilisateurs sans accès.</translation>
        </message>
        <message id="kSchWeeklyUsedByDoor">
            <source>Schemat %s jest wykorzystywany do sterowania odblokowaniem/zablokowaniem przejścia!</source>
            <extracomment>Schedule %s controls the door unblocking/blocking!</extracomment>
            <translation>Le planning %s commande le déblocage/blocage du passage !</translation>
        </message>
        <message id="kSchDeleteWeekly">
            <source>Czy usunąć schemat tygodniowy?</source>
            <extracomment>Remove weekly schedule?</extracomment>
            <translation>Supprimer le planning hebdomadaire ?</translation>
        </message>
        <message id="kSchAttention">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Attention !</translation>
        </message>
        <message id="kSchWeeklyCounters">
            <source>Liczba schematów tygodniowych %d   pozostało wolnych %d</source>
            <extracomment>Number of weekly schedules %d   remained available %d</extracomment>
            <translation>Nombre de plannings hebdomadaires %d   restant libres %d</translation>
        </message>
        <message id="kSchWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>Le planning hebdomadaire %d n'existe pas</translation>
        </message>
        <message id="kSchWeeklyForDoor">
            <source>Schemat %s steruje przejściem i nie może być przydzielony użytkownikom</source>
            <extracomment>Schedule %s controls the passage and cannot be assigned to users</extracomment>
            <translation>Le planning %s commande le passage et ne peut pas être attribué aux utilisateurs</translation>
        </message>
        <message id="kSchUserMissing">
            <source>Użytkownik %d nie istnieje</source>
            <extracomment>User %d does not exist</extracomment>
            <translation>L'utilisateur %d n'existe pas</translation>
        </message>
        <message id="kSchGroupMissing">
            <source>Grupa %d nie istnieje</source>
            <extracomment>Group %d does not exist</extracomment>
            <translation>Le groupe %d n'existe pas</translation>
        </message>
        <message id="kSchModuleMissing">
            <source>Moduł o adresie %d nie istnieje</source>
            <extracomment>The module of address %d does not exist</extracomment>
            <translation>Le module d'adresse %d n'existe pas</translation>
        </message>
        <message id="kSchAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Accès</translation>
        </message>
        <message id="kSchNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Pas d'accès</translation>
        </message>
        <message id="kSchNoChange">
            <source>   -----</source>
            <extracomment>   -----</extracomment>
            <translation>   -----</translation>
        </message>
        <message id="kSchDoorOpenAllDay">
            <source>Przejście otwarte cały czas</source>
            <extracomment>Passage open all the time</extracomment>
            <translation>Passage ouvert en permanence</translation>
        </message>
        <message id="kSchDoorClosedAllDay">
            <source>Przejście zamknięte cały czas</source>
            <extracomment>Passage closed all the time</extracomment>
            <translation>Passage fermé en permanence</translation>
        </message>
        <message id="kSchExceptionDefaultName">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Exception</translation>
        </message>
        <message id="kSchNotContinuous">
            <source>Nie można utworzyć wyjątku ponieważzaznaczony przedział czasu nie jest ciągły!</source>
            <extracomment>Cannot create an exception because
the marked time span is not continuous!</extracomment>
            <translation>Impossible de créer une exception car
la période marquée n'est pas continue !</translation>
        </message>
        <message id="kSchEnterExceptionName">
            <source>Wprowadź nazwę wyjątku!</source>
            <extracomment>Enter the exception name!</extracomment>
            <translation>Saisissez le nom de l'exception !</translation>
        </message>
        <message id="kSchEnterCorrectDate">
            <source>Wprowadź poprawną datę!</source>
            <extracomment>Enter the correct date!</extracomment>
            <translation>Saisissez une date correcte !</translation>
        </message>
        <message id="kSchExcDailyDefaultName">
            <source>Sch. dzienny wyj. </source>
            <extracomment>Exceptional daily schedule</extracomment>
            <translation>Plan. journ. exc. </translation>
        </message>
        <message id="kSchDeleteExcDaily">
            <source>Czy usunąć wyjątkowy schemat dzienny?</source>
            <extracomment>Remove exceptional daily schedule?</extracomment>
            <translation>Supprimer le planning journalier exceptionnel ?</translation>
        </message>
        <message id="kSchExceptionLimit">
            <source>Wyczerpano limit wyjątków!</source>
            <extracomment>The exception limit has been reached!</extracomment>
            <translation>Limite d'exceptions épuisée !</translation>
        </message>
        <message id="kSchExcScheduleLimit">
            <source>Wyczerpano limit wyjątkowych schematów dziennych!</source>
            <extracomment>The limit of exceptional daily schedules has been reached!</extracomment>
            <translation>Limite de plannings journaliers exceptionnels épuisée !</translation>
        </message>
        <message id="kSchExcFrameLimit">
            <source>Wyczerpano limit wyjątkowych ramek czasowych!</source>
            <extracomment>The limit of exceptional time frames has been reached!</extracomment>
            <translation>Limite de plages horaires exceptionnelles épuisée !</translation>
        </message>
        <message id="kSchEndBeforeStart">
            <source>Koniec wyjątku nie może być wcześniejszy niż jego początek!</source>
            <extracomment>The end of an exception cannot be earlier than its start!</extracomment>
            <translation>La fin d'une exception ne peut pas précéder son début !</translation>
        </message>
        <message id="kSchExceptionMissing">
            <source>Wyjątek %d nie istnieje</source>
            <extracomment>Exception %d does not exist</extracomment>
            <translation>L'exception %d n'existe pas</translation>
        </message>
        <message id="kSchExcScheduleMissing">
            <source>Wyjątkowy schemat dzienny %d nie istnieje</source>
            <extracomment>Exceptional daily schedule %d does not exist</extracomment>
            <translation>Le planning journalier exceptionnel %d n'existe pas</translation>
        </message>
        <message id="kSchExcFrameAfterEnd">
            <source>Ostatnia ramka kończy się o północy: nie można dodać następnej</source>
            <extracomment>The last frame ends at midnight: no further one can be added</extracomment>
            <translation>La dernière plage se termine à minuit : impossible d'en ajouter une autre</translation>
        </message>
        <message id="kSchNoMarkedDays">
            <source>Nie zaznaczono żadnego dnia</source>
            <extracomment>No day is marked</extracomment>
            <translation>Aucun jour n'est marqué</translation>
        </message>
        <message id="kSchDayMon">
            <source>Pn</source>
            <extracomment>Mo</extracomment>
            <translation>Lu</translation>
        </message>
        <message id="kSchDayMon+1">
            <source>Wt</source>
            <extracomment>Tu</extracomment>
            <translation>Ma</translation>
        </message>
        <message id="kSchDayMon+2">
            <source>Śr</source>
            <extracomment>We</extracomment>
            <translation>Me</translation>
        </message>
        <message id="kSchDayMon+3">
            <source>Cz</source>
            <extracomment>Th</extracomment>
            <translation>Je</translation>
        </message>
        <message id="kSchDayMon+4">
            <source>Pt</source>
            <extracomment>Fr</extracomment>
            <translation>Ve</translation>
        </message>
        <message id="kSchDayMon+5">
            <source>So</source>
            <extracomment>Sa</extracomment>
            <translation>Sa</translation>
        </message>
        <message id="kSchDaySun">
            <source>Nd</source>
            <extracomment>Su</extracomment>
            <translation>Di</translation>
        </message>
        <message id="kExpModuleMissing">
            <source>Moduł o adresie %d nie istnieje w konfiguracji</source>
            <extracomment>The module of address %d does not exist in the configuration</extracomment>
            <translation>Le module d'adresse %d n'existe pas dans la configuration</translation>
        </message>
        <message id="kExpUserMissing">
            <source>Użytkownik %s nie istnieje</source>
            <extracomment>User %s does not exist</extracomment>
            <translation>L'utilisateur %s n'existe pas</translation>
        </message>
        <message id="kExpNoRecord">
            <source>Użytkownik nie ma zapisu dla modułu %d</source>
            <extracomment>The user has no record for module %d</extracomment>
            <translation>L'utilisateur n'a pas d'enregistrement pour le module %d</translation>
        </message>
        <message id="kExpNotPresent">
            <source>Użytkownik nie jest obecny w module %d</source>
            <extracomment>The user is not present in module %d</extracomment>
            <translation>L'utilisateur n'est pas présent dans le module %d</translation>
        </message>
        <message id="kExpPresent">
            <source>Użytkownik jest obecny w module %d</source>
            <extracomment>The user is present in module %d</extracomment>
            <translation>L'utilisateur est présent dans le module %d</translation>
        </message>
        <message id="kExpNotYetWritten">
            <source>Użytkownik nie został jeszcze zapisany do modułu</source>
            <extracomment>The user has not been written to the module yet</extracomment>
            <translation>L'utilisateur n'a pas encore été écrit dans le module</translation>
        </message>
        <message id="kExpChangeNotWritten">
            <source>Zmiany użytkownika nie zostały jeszcze zapisane do modułu</source>
            <extracomment>The user's changes have not been written to the module yet</extracomment>
            <translation>Les modifications de l'utilisateur n'ont pas encore été écrites dans le module</translation>
        </message>
        <message id="kExpRemovalPending">
            <source>Usunięcie użytkownika nie zostało jeszcze zapisane do modułu</source>
            <extracomment>The user's removal has not been written to the module yet</extracomment>
            <translation>La suppression de l'utilisateur n'a pas encore été écrite dans le module</translation>
        </message>
        <message id="kExpGroup">
            <source>Użytkownik należy do grupy %d: %s</source>
            <extracomment>The user belongs to group %d: %s</extracomment>
            <translation>L'utilisateur appartient au groupe %d : %s</translation>
        </message>
        <message id="kExpLimitZero">
            <source>Limit wejść: wyczerpany</source>
            <extracomment>Entry limit: used up</extracomment>
            <translation>Limite d'entrées : épuisée</translation>
        </message>
        <message id="kExpLimitOff">
            <source>Limit wejść: wyłączony</source>
            <extracomment>Entry limit: off</extracomment>
            <translation>Limite d'entrées : désactivée</translation>
        </message>
        <message id="kExpLimitN">
            <source>Limit wejść: %d</source>
            <extracomment>Entry limit: %d</extracomment>
            <translation>Limite d'entrées : %d</translation>
        </message>
        <message id="kExpWeeklyAccess">
            <source>Schemat użytkownika: Dostęp o każdej porze</source>
            <extracomment>User's schedule: Access at any time</extracomment>
            <translation>Planning de l'utilisateur : Accès à toute heure</translation>
        </message>
        <message id="kExpWeeklyNoAccess">
            <source>Schemat użytkownika: Brak dostępu</source>
            <extracomment>User's schedule: No access</extracomment>
            <translation>Planning de l'utilisateur : Pas d'accès</translation>
        </message>
        <message id="kExpWeeklyN">
            <source>Schemat tygodniowy użytkownika %d: %s</source>
            <extracomment>User's weekly schedule %d: %s</extracomment>
            <translation>Planning hebdomadaire de l'utilisateur %d : %s</translation>
        </message>
        <message id="kExpWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>Le planning hebdomadaire %d n'existe pas</translation>
        </message>
        <message id="kExpException">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s: %s</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s: %s</extracomment>
            <translation>L'exception %d &quot;%s&quot; couvre la date %s : %s</translation>
        </message>
        <message id="kExpExceptionNoChange">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s bez zmiany dla tego schematu</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s without a change for this schedule</extracomment>
            <translation>L'exception %d &quot;%s&quot; couvre la date %s sans modification pour ce planning</translation>
        </message>
        <message id="kExpDayValue">
            <source>Dzień %s: %s</source>
            <extracomment>Day %s: %s</extracomment>
            <translation>Jour %s : %s</translation>
        </message>
        <message id="kExpInFrame">
            <source>Godzina %s mieści się w ramce %s-%s</source>
            <extracomment>The hour %s lies in the frame %s-%s</extracomment>
            <translation>L'heure %s se trouve dans la plage %s-%s</translation>
        </message>
        <message id="kExpNoFrame">
            <source>Godzina %s nie mieści się w żadnej ramce schematu %s</source>
            <extracomment>The hour %s lies in no frame of schedule %s</extracomment>
            <translation>L'heure %s ne se trouve dans aucune plage du planning %s</translation>
        </message>
        <message id="kExpDoorBlockedTime">
            <source>Przejście zablokowane w godzinach %s-%s</source>
            <extracomment>Passage blocked in the hours %s-%s</extracomment>
            <translation>Passage bloqué de %s à %s</translation>
        </message>
        <message id="kExpDoorBlockedSchedule">
            <source>Przejście zablokowane według schematu %d: %s</source>
            <extracomment>Passage blocked by schedule %d: %s</extracomment>
            <translation>Passage bloqué selon le planning %d : %s</translation>
        </message>
        <message id="kExpDoorUnblockedTime">
            <source>Przejście odblokowane w godzinach %s-%s</source>
            <extracomment>Passage unblocked in the hours %s-%s</extracomment>
            <translation>Passage débloqué de %s à %s</translation>
        </message>
        <message id="kExpDoorUnblockedSchedule">
            <source>Przejście odblokowane według schematu %d: %s</source>
            <extracomment>Passage unblocked by schedule %d: %s</extracomment>
            <translation>Passage débloqué selon le planning %d : %s</translation>
        </message>
        <message id="kExpGranted">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Accès</translation>
        </message>
        <message id="kExpDenied">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Pas d'accès</translation>
        </message>
        <message id="kExpCardMissing">
            <source>Karta %s nie należy do żadnego użytkownika</source>
            <extracomment>The card %s belongs to no user</extracomment>
            <translation>La carte %s n'appartient à aucun utilisateur</translation>
        </message>
        <message id="kExpExcDaily">
            <source>wyjątkowy schemat dzienny %d: %s</source>
            <extracomment>exceptional daily schedule %d: %s</extracomment>
            <translation>planning journalier exceptionnel %d : %s</translation>
        </message>
        <message id="kSchRowExcFrames">
            <source>Ramki wyjątkowe</source>
            <extracomment>Exceptional frames</extracomment>
            <translation>Plages exceptionnelles</translation>
        </message>
        <message id="kSchRowMissing">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>aucun</translation>
        </message>
        <message id="kHarCaption">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Plannings d'accès des utilisateurs</translation>
        </message>
        <message id="kHarWeeklyPart">
            <source>Schematy tygodniowe</source>
            <extracomment>Weekly schedules</extracomment>
            <translation>Plannings hebdomadaires</translation>
        </message>
        <message id="kHarNr">
            <source>Nr</source>
            <extracomment>No.</extracomment>
            <translation>N°</translation>
        </message>
        <message id="kHarScheduleName">
            <source>Nazwa schematu</source>
            <extracomment>Schedule name</extracomment>
            <translation>Nom du planning</translation>
        </message>
        <message id="kHarAddWeekly">
            <source>Dodaj harmonogram</source>
            <extracomment>Add schedule</extracomment>
            <translation>Ajouter un planning</translation>
        </message>
        <message id="kHarRemoveWeekly">
            <source>Usuń harmonogram</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Supprimer le planning</translation>
        </message>
        <message id="kHarWeeklyNumberHint">
            <source>Numer nowego schematu tygodniowego</source>
            <extracomment>Number of the new weekly schedule</extracomment>
            <translation>Numéro du nouveau planning hebdomadaire</translation>
        </message>
        <message id="kHarExceptions">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Exceptions</translation>
        </message>
        <message id="kHarExceptionDetails">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Détails des exceptions</translation>
        </message>
        <message id="kHarRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lecture</translation>
        </message>
        <message id="kHarWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Écriture</translation>
        </message>
        <message id="kHarAskRead">
            <source>Czy odczytać harmonogramy z modułów?</source>
            <extracomment>Read schedules from modules?</extracomment>
            <translation>Lire les plannings des modules ?</translation>
        </message>
        <message id="kHarAskWrite">
            <source>Czy zapisać harmonogramy do modułów?</source>
            <extracomment>Save schedules to modules?</extracomment>
            <translation>Écrire les plannings dans les modules ?</translation>
        </message>
        <message id="kHarLp">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N°</translation>
        </message>
        <message id="kHarTimeSlots">
            <source>Ramki czasowe</source>
            <extracomment>Time slots</extracomment>
            <translation>Plages horaires</translation>
        </message>
        <message id="kHarFrom">
            <source>od</source>
            <extracomment>from</extracomment>
            <translation>de</translation>
        </message>
        <message id="kHarTo">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>à</translation>
        </message>
        <message id="kHarAddDaily">
            <source>Dodaj s. dzienny</source>
            <extracomment>Add daily sch.</extracomment>
            <translation>Ajouter plan. journ.</translation>
        </message>
        <message id="kHarRemoveDaily">
            <source>Usuń s. dzienny</source>
            <extracomment>Remove daily sch.</extracomment>
            <translation>Suppr. plan. journ.</translation>
        </message>
        <message id="kHarAddFrame">
            <source>Dodaj ramkę</source>
            <extracomment>Add frame</extracomment>
            <translation>Ajouter une plage</translation>
        </message>
        <message id="kHarRemoveFrame">
            <source>Usuń ramkę</source>
            <extracomment>Remove frame</extracomment>
            <translation>Supprimer la plage</translation>
        </message>
        <message id="kHarDailyNumberHint">
            <source>Numer nowego schematu dziennego</source>
            <extracomment>New daily schedule number</extracomment>
            <translation>Numéro du nouveau planning journalier</translation>
        </message>
        <message id="kHarFrameListHint">
            <source>Lista ramek czasowych</source>
            <extracomment>List of time frames</extracomment>
            <translation>Liste des plages horaires</translation>
        </message>
        <message id="kHarDailyPart">
            <source>Schematy dzienne</source>
            <extracomment>Daily schedules</extracomment>
            <translation>Plannings journaliers</translation>
        </message>
        <message id="kHarDailySchedule">
            <source>Schem. dzienne</source>
            <extracomment>Daily sched.</extracomment>
            <translation>Plan. journ.</translation>
        </message>
        <message id="kWyjCaption">
            <source>Kalendarz dat wyjątkowych</source>
            <extracomment>Exceptional dates calendar</extracomment>
            <translation>Calendrier des dates exceptionnelles</translation>
        </message>
        <message id="kWyjPriority">
            <source>Priorytet wyjątku</source>
            <extracomment>Exception priority</extracomment>
            <translation>Priorité de l'exception</translation>
        </message>
        <message id="kWyjAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message id="kWyjRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kWyjDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Détails</translation>
        </message>
        <message id="kWyjName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nom</translation>
        </message>
        <message id="kWyjDay">
            <source>Dzień wyjątku</source>
            <extracomment>Exception day</extracomment>
            <translation>Jour de l'exception</translation>
        </message>
        <message id="kWyjEveryYear">
            <source>Stosuj ten wyjątek każdego roku</source>
            <extracomment>Apply this exception every year</extracomment>
            <translation>Appliquer cette exception chaque année</translation>
        </message>
        <message id="kWyjOneDay">
            <source>Wyjątek jednodniowy</source>
            <extracomment>One-day exception </extracomment>
            <translation>Exception d'un jour </translation>
        </message>
        <message id="kWyjApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Appliquer</translation>
        </message>
        <message id="kWyjRemoveMarking">
            <source>Usuń zaznaczenie</source>
            <extracomment>Remove marking</extracomment>
            <translation>Supprimer le marquage</translation>
        </message>
        <message id="kWyjCreate">
            <source>Utwórz wyjątek</source>
            <extracomment>Create exception</extracomment>
            <translation>Créer une exception</translation>
        </message>
        <message id="kWyjEnd">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>à</translation>
        </message>
        <message id="kWyjMonth1">
            <source>Styczeń</source>
            <extracomment>January</extracomment>
            <translation>Janvier</translation>
        </message>
        <message id="kWyjMonth1+1">
            <source>Luty</source>
            <extracomment>February</extracomment>
            <translation>Février</translation>
        </message>
        <message id="kWyjMonth1+2">
            <source>Marzec</source>
            <extracomment>March</extracomment>
            <translation>Mars</translation>
        </message>
        <message id="kWyjMonth1+3">
            <source>Kwiecień</source>
            <extracomment>April</extracomment>
            <translation>Avril</translation>
        </message>
        <message id="kWyjMonth1+4">
            <source>Maj</source>
            <extracomment>May</extracomment>
            <translation>Mai</translation>
        </message>
        <message id="kWyjMonth1+5">
            <source>Czerwiec</source>
            <extracomment>June</extracomment>
            <translation>Juin</translation>
        </message>
        <message id="kWyjMonth1+6">
            <source>Lipiec</source>
            <extracomment>July</extracomment>
            <translation>Juillet</translation>
        </message>
        <message id="kWyjMonth1+7">
            <source>Sierpień</source>
            <extracomment>August</extracomment>
            <translation>Août</translation>
        </message>
        <message id="kWyjMonth1+8">
            <source>Wrzesień</source>
            <extracomment>September</extracomment>
            <translation>Septembre</translation>
        </message>
        <message id="kWyjMonth1+9">
            <source>Październik</source>
            <extracomment>October</extracomment>
            <translation>Octobre</translation>
        </message>
        <message id="kWyjMonth1+10">
            <source>Listopad</source>
            <extracomment>November</extracomment>
            <translation>Novembre</translation>
        </message>
        <message id="kWyjMonth1+11">
            <source>Grudzień</source>
            <extracomment>December</extracomment>
            <translation>Décembre</translation>
        </message>
        <message id="kDetCaption">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Détails des exceptions</translation>
        </message>
        <message id="kDetExcSchedules">
            <source>Schematy dzienne wyjątkowe</source>
            <extracomment>Exceptional daily schedules</extracomment>
            <translation>Plannings journaliers exceptionnels</translation>
        </message>
        <message id="kDetExcFrames">
            <source>Ramki czasowe wyjątkowe</source>
            <extracomment>Exceptional slots</extracomment>
            <translation>Plages horaires exceptionnelles</translation>
        </message>
        <message id="kDetAddSchedule">
            <source>Dodaj schemat</source>
            <extracomment>Add schedule</extracomment>
            <translation>Ajouter un planning</translation>
        </message>
        <message id="kDetRemoveSchedule">
            <source>Usuń schemat</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Supprimer le planning</translation>
        </message>
        <message id="kDetExceptionsRows">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Exceptions</translation>
        </message>
        <message id="kDetWeeklyRows">
            <source>Schemat tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Planning hebdomadaire</translation>
        </message>
        <message id="kDetValueColumn">
            <source>Sch. dzienny wyjątkowy</source>
            <extracomment>Exceptional daily sch.</extracomment>
            <translation>Plan. journ. exc.</translation>
        </message>
        <message id="kDetToggleView">
            <source>Widok</source>
            <extracomment>View</extracomment>
            <translation>Vue</translation>
        </message>
        <message id="kHarNewNumber">
            <source>Nowy nr:</source>
            <extracomment>New no.:</extracomment>
            <translation>Nouveau n° :</translation>
        </message>
        <message id="kHarJobRunning">
            <source>Trwa transmisja: harmonogramy można tylko oglądać</source>
            <extracomment>Transmission in progress: the schedules can only be viewed</extracomment>
            <translation>Transmission en cours : les plannings peuvent seulement être consultés</translation>
        </message>
    </context>
    <context>
        <name>attendance</name>
        <message id="kAttNoPassage">
            <source>Nie wybrano żadnego przejścia</source>
            <extracomment>None of the door has been selected</extracomment>
            <translation>Aucun passage n'a été choisi</translation>
        </message>
        <message id="kAttRuleExists">
            <source>Ta reguła już istnieje!</source>
            <extracomment>This rule already exists!</extracomment>
            <translation>Cette règle existe déjà !</translation>
        </message>
        <message id="kAttRuleName">
            <source>Reguła nr %d</source>
            <extracomment>Rule no. %d</extracomment>
            <translation>Règle n° %d</translation>
        </message>
        <message id="kAttRulesCaption">
            <source>Reguły wejścia/wyjścia</source>
            <extracomment>Entry/exit rules</extracomment>
            <translation>Règles d'entrée/sortie</translation>
        </message>
        <message id="kAttDoorsCaption">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Passages</translation>
        </message>
        <message id="kAttAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message id="kAttEdit">
            <source>Edytuj</source>
            <extracomment>Edit</extracomment>
            <translation>Modifier</translation>
        </message>
        <message id="kAttRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kAttOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kAttCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kAttAskRemove">
            <source>Czy usunąć regułę?</source>
            <extracomment>Delete the rule?</extracomment>
            <translation>Supprimer la règle ?</translation>
        </message>
        <message id="kAttModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modules</translation>
        </message>
        <message id="kAttEntrances">
            <source>Wejścia</source>
            <extracomment>Entrances</extracomment>
            <translation>Entrées</translation>
        </message>
        <message id="kAttExits">
            <source>Wyjścia</source>
            <extracomment>Exits</extracomment>
            <translation>Sorties</translation>
        </message>
        <message id="kAttBothRoles">
            <source>Terminal %s modułu %d nie może być jednocześnie wejściem i wyjściem</source>
            <extracomment>Terminal %s of module %d cannot be an entry and an exit</extracomment>
            <translation>Le terminal %s du module %d ne peut pas être à la fois une entrée et une sortie</translation>
        </message>
        <message id="kAttSaveRule">
            <source>Zapisz regułę</source>
            <extracomment>Save rule</extracomment>
            <translation>Enregistrer la règle</translation>
        </message>
        <message id="kAttNewRule">
            <source>Nowa reguła</source>
            <extracomment>New rule</extracomment>
            <translation>Nouvelle règle</translation>
        </message>
        <message id="kAttRuleMissing">
            <source>Nie ma reguły nr %d</source>
            <extracomment>There is no rule no. %d</extracomment>
            <translation>Il n'y a pas de règle n° %d</translation>
        </message>
        <message id="kAttDbFailed">
            <source>Baza zdarzeń nie przyjęła zmiany: %s</source>
            <extracomment>The event database refused the change: %s</extracomment>
            <translation>La base d'événements a refusé la modification : %s</translation>
        </message>
        <message id="kAttRule">
            <source>Reguła</source>
            <extracomment>Rule</extracomment>
            <translation>Règle</translation>
        </message>
        <message id="kAttReportCaption">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Rapport de présence</translation>
        </message>
        <message id="kAttNoUser">
            <source>Nie wybrano żadnego użytkownika</source>
            <extracomment>User was not selected</extracomment>
            <translation>Aucun utilisateur n'a été choisi</translation>
        </message>
        <message id="kAttWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Patientez</translation>
        </message>
        <message id="kAttCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Création du rapport</translation>
        </message>
        <message id="kAttByName">
            <source>Raport na podstawie nazwy</source>
            <extracomment>Report based on name</extracomment>
            <translation>Rapport selon le nom</translation>
        </message>
        <message id="kAttById">
            <source>Raport na podstawie nr ID</source>
            <extracomment>Report based on ID number</extracomment>
            <translation>Rapport selon le n° ID</translation>
        </message>
        <message id="kAttEntry">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Entrée</translation>
        </message>
        <message id="kAttExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Sortie</translation>
        </message>
        <message id="kAttNoDirection">
            <source>----</source>
            <extracomment>----</extracomment>
            <translation>----</translation>
        </message>
        <message id="kAttOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>de service</translation>
        </message>
        <message id="kAttDefaultEntry">
            <source>Domyślne wejście</source>
            <extracomment>Default entry</extracomment>
            <translation>Entrée par défaut</translation>
        </message>
        <message id="kAttDefaultExit">
            <source>Domyślne wyjście</source>
            <extracomment>Default exit</extracomment>
            <translation>Sortie par défaut</translation>
        </message>
        <message id="kAttRun">
            <source>Wykonaj</source>
            <extracomment>Run</extracomment>
            <translation>Exécuter</translation>
        </message>
        <message id="kAttRecalculate">
            <source>Przelicz</source>
            <extracomment>Recalculate</extracomment>
            <translation>Recalculer</translation>
        </message>
        <message id="kAttExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Export</translation>
        </message>
        <message id="kAttPrint">
            <source>Wydruk</source>
            <extracomment>Print</extracomment>
            <translation>Impression</translation>
        </message>
        <message id="kAttExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Export des événements au format %s</translation>
        </message>
        <message id="kAttSymfonia">
            <source>Symfonia</source>
            <extracomment>Symfonia</extracomment>
            <translation>Symfonia</translation>
        </message>
        <message id="kAttSetTime">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Régler l'heure</translation>
        </message>
        <message id="kAttFromDay">
            <source>Od dnia</source>
            <extracomment>From day</extracomment>
            <translation>Du jour</translation>
        </message>
        <message id="kAttToDay">
            <source>Do dnia</source>
            <extracomment>To day</extracomment>
            <translation>Au jour</translation>
        </message>
        <message id="kAttDefaultEntryTime">
            <source>Domyślna godzina wejścia</source>
            <extracomment>Default entry time</extracomment>
            <translation>Heure d'entrée par défaut</translation>
        </message>
        <message id="kAttDefaultExitTime">
            <source>Domyślna godzina wyjścia</source>
            <extracomment>Default exit time</extracomment>
            <translation>Heure de sortie par défaut</translation>
        </message>
        <message id="kAttFirstLast">
            <source>Tylko pierwsze wejście i ostatnie wyjście</source>
            <extracomment>Only the first entry and the last exit</extracomment>
            <translation>Seulement la première entrée et la dernière sortie</translation>
        </message>
        <message id="kAttSkipOnDuty">
            <source>Pomiń przejścia służbowe</source>
            <extracomment>Skip on-duty passages</extracomment>
            <translation>Ignorer les passages de service</translation>
        </message>
        <message id="kAttParameters">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Paramètres du rapport</translation>
        </message>
        <message id="kAttDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Date</translation>
        </message>
        <message id="kAttNotEntered">
            <source>nie wprowadzono</source>
            <extracomment>not entered</extracomment>
            <translation>non saisi</translation>
        </message>
        <message id="kAttOn">
            <source>włączone</source>
            <extracomment>ON</extracomment>
            <translation>activé</translation>
        </message>
        <message id="kAttOff">
            <source>wyłączone</source>
            <extracomment>OFF</extracomment>
            <translation>désactivé</translation>
        </message>
        <message id="kAttNoTerminal">
            <source>---</source>
            <extracomment>---</extracomment>
            <translation>---</translation>
        </message>
        <message id="kAttRcpLeftOut">
            <source>Pominięto przejścia bez kierunku: %d</source>
            <extracomment>Passages without direction left out: %d</extracomment>
            <translation>Passages sans direction ignorés : %d</translation>
        </message>
        <message id="kAttUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utilisateurs</translation>
        </message>
        <message id="kAttNames">
            <source>Nazwy (oddzielone przecinkami)</source>
            <extracomment>Names (separated by commas)</extracomment>
            <translation>Noms (séparés par des virgules)</translation>
        </message>
        <message id="kAttSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Système</translation>
        </message>
        <message id="kAttRules">
            <source>Reguły...</source>
            <extracomment>Rules...</extracomment>
            <translation>Règles...</translation>
        </message>
        <message id="kAttNoRule">
            <source>Nie wybrano reguły</source>
            <extracomment>No rule is chosen</extracomment>
            <translation>Aucune règle choisie</translation>
        </message>
        <message id="kAttReportFailed">
            <source>Nie udało się utworzyć raportu: %s</source>
            <extracomment>The report could not be made: %s</extracomment>
            <translation>Impossible de créer le rapport : %s</translation>
        </message>
        <message id="kAttControlCaption">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Contrôle de présence</translation>
        </message>
        <message id="kAttPresentCount">
            <source>Ilość użytkowników obecnych</source>
            <extracomment>Amount of present user</extracomment>
            <translation>Nombre d'utilisateurs présents</translation>
        </message>
        <message id="kAttAbsentCount">
            <source>Ilość użytkowników nieobecnych</source>
            <extracomment>Amount of absent user</extracomment>
            <translation>Nombre d'utilisateurs absents</translation>
        </message>
        <message id="kAttProperties">
            <source>Właściwości</source>
            <extracomment>Properties</extracomment>
            <translation>Propriétés</translation>
        </message>
        <message id="kAttShowDetails">
            <source>Pokaż szczegóły</source>
            <extracomment>Show details</extracomment>
            <translation>Afficher les détails</translation>
        </message>
        <message id="kAttTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Suivi</translation>
        </message>
        <message id="kAttResetState">
            <source>Resetuj stan</source>
            <extracomment>Reset state</extracomment>
            <translation>Réinitialiser l'état</translation>
        </message>
        <message id="kAttNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>aucun</translation>
        </message>
        <message id="kAttNoControl">
            <source>Nie kontroluj</source>
            <extracomment>Do not check</extracomment>
            <translation>Ne pas contrôler</translation>
        </message>
        <message id="kAttByHours">
            <source>Wg godzin</source>
            <extracomment>By hours</extracomment>
            <translation>Selon les heures</translation>
        </message>
        <message id="kAttByWeekly">
            <source>Wg schematu tygodniowego</source>
            <extracomment>By weekly schedule</extracomment>
            <translation>Selon le planning hebdomadaire</translation>
        </message>
        <message id="kAttTimeControl">
            <source>Kontroluj czas wejścia/wyjścia</source>
            <extracomment>Entry/exit time control</extracomment>
            <translation>Contrôler l'heure d'entrée/sortie</translation>
        </message>
        <message id="kAttRollCall">
            <source>Lista obecnych</source>
            <extracomment>List of those present</extracomment>
            <translation>Liste des présents</translation>
        </message>
        <message id="kAttStateAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>absent</translation>
        </message>
        <message id="kAttStateMissing">
            <source>brak w czasie pracy</source>
            <extracomment>absent during working time</extracomment>
            <translation>absent pendant le temps de travail</translation>
        </message>
        <message id="kAttStatePresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>présent</translation>
        </message>
        <message id="kAttStateCameIn">
            <source>wszedł w czasie pracy</source>
            <extracomment>came in during working time</extracomment>
            <translation>entré pendant le temps de travail</translation>
        </message>
        <message id="kAttStateLeft">
            <source>wyszedł w czasie pracy</source>
            <extracomment>left during working time</extracomment>
            <translation>sorti pendant le temps de travail</translation>
        </message>
        <message id="kAttStateLeftOnDuty">
            <source>wyszedł służbowo w czasie pracy</source>
            <extracomment>left on duty during working time</extracomment>
            <translation>sorti pour le service pendant le temps de travail</translation>
        </message>
        <message id="kAttLogOutAtHourOut">
            <source>O godzinie wyjścia</source>
            <extracomment>At the exit hour</extracomment>
            <translation>À l'heure de sortie</translation>
        </message>
        <message id="kAttCmdSummary">
            <source>reguły wejścia/wyjścia, raport obecności i kto jest obecny</source>
            <extracomment>attendance rules, the presence report and who is in</extracomment>
            <translation>règles d'entrée/sortie, rapport de présence et qui est présent</translation>
        </message>
        <message id="kAttCmdRuleAdded">
            <source>Zapisano regułę nr %d</source>
            <extracomment>Rule no. %d saved</extracomment>
            <translation>Règle n° %d enregistrée</translation>
        </message>
        <message id="kAttCmdRuleRemoved">
            <source>Usunięto regułę nr %d</source>
            <extracomment>Rule no. %d removed</extracomment>
            <translation>Règle n° %d supprimée</translation>
        </message>
        <message id="kAttCmdBadTerminal">
            <source>Terminal to adres z literą A lub B: %s</source>
            <extracomment>A terminal is an address followed by A or B: %s</extracomment>
            <translation>Un terminal est une adresse suivie de A ou B : %s</translation>
        </message>
        <message id="kAttCmdOneUserChoice">
            <source>Użytkowników wybiera się raz: --users, --groups, --name albo --all-users</source>
            <extracomment>Choose the users once: --users, --groups, --name or --all-users</extracomment>
            <translation>Choisissez les utilisateurs une seule fois : --users, --groups, --name ou --all-users</translation>
        </message>
        <message id="kAttCmdBadTime">
            <source>Godzina ma postać HH:MM: %s</source>
            <extracomment>A time is HH:MM: %s</extracomment>
            <translation>Une heure s'écrit HH:MM : %s</translation>
        </message>
        <message id="kAttCmdEmpty">
            <source>Nie znaleziono przejść</source>
            <extracomment>No passages were found</extracomment>
            <translation>Aucun passage trouvé</translation>
        </message>
        <message id="kAttCmdWritten">
            <source>Zapisano: %s</source>
            <extracomment>Written: %s</extracomment>
            <translation>Écrit : %s</translation>
        </message>
    </context>
    <context>
        <name>maps</name>
        <message id="kMapsDamaged">
            <source>Plik map %s jest uszkodzony albo zaszyfrowany innym kluczem: mapy nie zostały wczytane, a przed następnym zapisem plik zostanie zachowany jako kopia.</source>
            <extracomment>The map file %s is damaged or encrypted with another key: the maps were not loaded, and the file will be kept as a copy before the next save.</extracomment>
            <translation>Le fichier de plans %s est endommagé ou chiffré avec une autre clé : les plans n'ont pas été chargés, et le fichier sera conservé en copie avant le prochain enregistrement.</translation>
        </message>
        <message id="kMapsUnreadable">
            <source>Nie można odczytać pliku map %s (%s): mapy nie zostały wczytane.</source>
            <extracomment>Cannot read the map file %s (%s): the maps were not loaded.</extracomment>
            <translation>Impossible de lire le fichier de plans %s (%s) : les plans n'ont pas été chargés.</translation>
        </message>
        <message id="kMapsWriteFailed">
            <source>Nie można zapisać pliku map %s (%s); poprzedni plik pozostał bez zmian.</source>
            <extracomment>Cannot write the map file %s (%s); the previous file was left unchanged.</extracomment>
            <translation>Impossible d'écrire le fichier de plans %s (%s) ; le fichier précédent est resté inchangé.</translation>
        </message>
        <message id="kMapsKeepFailed">
            <source>Nie można zachować uszkodzonego pliku map %s jako %s (%s): plik map nie został zapisany.</source>
            <extracomment>Cannot keep the damaged map file %s as %s (%s): the map file was not written.</extracomment>
            <translation>Impossible de conserver le fichier de plans endommagé %s sous %s (%s) : le fichier de plans n'a pas été écrit.</translation>
        </message>
        <message id="kMapsDamagedKept">
            <source>Uszkodzony plik map zachowano jako %s.</source>
            <extracomment>The damaged map file was kept as %s.</extracomment>
            <translation>Le fichier de plans endommagé a été conservé sous %s.</translation>
        </message>
        <message id="kMapsReasonCreate">
            <source>nie można utworzyć pliku tymczasowego</source>
            <extracomment>cannot create a temporary file</extracomment>
            <translation>impossible de créer un fichier temporaire</translation>
        </message>
        <message id="kMapsReasonWrite">
            <source>błąd zapisu</source>
            <extracomment>write error</extracomment>
            <translation>erreur d'écriture</translation>
        </message>
        <message id="kMapsReasonReplace">
            <source>nie można zastąpić pliku</source>
            <extracomment>cannot replace the file</extracomment>
            <translation>impossible de remplacer le fichier</translation>
        </message>
        <message id="kMapsReasonFolder">
            <source>nie można utworzyć folderu</source>
            <extracomment>cannot create the folder</extracomment>
            <translation>impossible de créer le dossier</translation>
        </message>
        <message id="kMapsListCaption">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Plans</translation>
        </message>
        <message id="kMapsAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message id="kMapsRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kMapsShow">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Afficher</translation>
        </message>
        <message id="kMapsSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Paramètres</translation>
        </message>
        <message id="kMapsClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Fermer</translation>
        </message>
        <message id="kMapsGongSound">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Signal de gong</translation>
        </message>
        <message id="kMapsAlarmSound">
            <source>Sygnał alarmu</source>
            <extracomment>Alarm signal</extracomment>
            <translation>Signal d'alarme</translation>
        </message>
        <message id="kMapsSoundFilter">
            <source>wav files (*.wav);;mid files (*.mid)</source>
            <extracomment>wav files (*.wav);;mid files (*.mid)</extracomment>
            <translation>fichiers wav (*.wav);;fichiers mid (*.mid)</translation>
        </message>
        <message id="kMapDialogCaption">
            <source>Konfiguracja mapy</source>
            <extracomment>Site plan configuration</extracomment>
            <translation>Configuration du plan</translation>
        </message>
        <message id="kMapName">
            <source>Nazwa mapy</source>
            <extracomment>Site plan name</extracomment>
            <translation>Nom du plan</translation>
        </message>
        <message id="kMapPicture">
            <source>Obraz</source>
            <extracomment>Picture</extracomment>
            <translation>Image</translation>
        </message>
        <message id="kMapNewName">
            <source>Mapa nr</source>
            <extracomment>Site plan no.</extracomment>
            <translation>Plan n°</translation>
        </message>
        <message id="kMapPictureError">
            <source>Błąd otwarcia pliku graficznego!
Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Erreur d'ouverture du fichier image !
Fichier endommagé ou format non pris en charge.</translation>
        </message>
        <message id="kMapNoPicture">
            <source>Nie wybrano mapy</source>
            <extracomment>No site plan picture chosen</extracomment>
            <translation>Aucune image de plan choisie</translation>
        </message>
        <message id="kMapOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kMapCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kMapPictureFilter">
            <source>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Wszystkie pliki (*)</source>
            <extracomment>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</extracomment>
            <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tous les fichiers (*)</translation>
        </message>
        <message id="kMapEdit">
            <source>Edycja mapy</source>
            <extracomment>Site plan edition</extracomment>
            <translation>Édition du plan</translation>
        </message>
        <message id="kMapPlan">
            <source>Plan</source>
            <extracomment>Map</extracomment>
            <translation>Plan</translation>
        </message>
        <message id="kMapWebCam">
            <source>WebCam</source>
            <extracomment>WebCam</extracomment>
            <translation>WebCam</translation>
        </message>
        <message id="kMapDoors">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Passages</translation>
        </message>
        <message id="kMapForced">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrée forcée</translation>
        </message>
        <message id="kMapLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Porte ouverte longtemps</translation>
        </message>
        <message id="kMapUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Passage débloqué</translation>
        </message>
        <message id="kMapBlocked">
            <source>Przejście zablokowane</source>
            <extracomment>Door blocked</extracomment>
            <translation>Passage bloqué</translation>
        </message>
        <message id="kMapModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>État du module</translation>
        </message>
        <message id="kMapPowerState">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>État de l'alimentation</translation>
        </message>
        <message id="kMapTerminalsState">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>État des terminaux</translation>
        </message>
        <message id="kMapUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Débloquer</translation>
        </message>
        <message id="kMapControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Contrôler</translation>
        </message>
        <message id="kMapPointSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Paramètres</translation>
        </message>
        <message id="kMapReverse">
            <source>Odwróć</source>
            <extracomment>Reverse</extracomment>
            <translation>Inverser</translation>
        </message>
        <message id="kMapUserPicture">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Photo de l'utilisateur</translation>
        </message>
        <message id="kMapPlaceModule">
            <source>Umieść na mapie</source>
            <extracomment>Place on the site plan</extracomment>
            <translation>Placer sur le plan</translation>
        </message>
        <message id="kMapTranslucency">
            <source>Przezroczystość</source>
            <extracomment>Translucency</extracomment>
            <translation>Transparence</translation>
        </message>
        <message id="kMapRemovePoint">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kMapLinkRefused">
            <source>Odnośnik „%s” nie jest adresem http ani https.</source>
            <extracomment>The link &quot;%s&quot; is not an http or https address.</extracomment>
            <translation>Le lien &quot;%s&quot; n'est pas une adresse http ou https.</translation>
        </message>
        <message id="kMapUnknownModule">
            <source>Moduł spoza konfiguracji</source>
            <extracomment>Module outside the configuration</extracomment>
            <translation>Module hors configuration</translation>
        </message>
        <message id="kMapSignalGroup">
            <source>Sygnalizuj stan modułu</source>
            <extracomment>Module status signal</extracomment>
            <translation>Signaler l'état du module</translation>
        </message>
        <message id="kMapDoorState">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>État du passage</translation>
        </message>
        <message id="kMapGong">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Signal de gong</translation>
        </message>
        <message id="kMapNoLongOpen">
            <source>Nie sygnalizuj długo otwartych drzwi</source>
            <extracomment>Do not signal a long open door</extracomment>
            <translation>Ne pas signaler une porte ouverte longtemps</translation>
        </message>
        <message id="kMapLongAsGong">
            <source>Sygnalizuj jako gong</source>
            <extracomment>Signal as gong</extracomment>
            <translation>Signaler par un gong</translation>
        </message>
        <message id="kMapLongAsAlarm">
            <source>Sygnalizuj jako alarm</source>
            <extracomment>Signal as alarm</extracomment>
            <translation>Signaler comme alarme</translation>
        </message>
        <message id="kMapUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Déblocage du passage</translation>
        </message>
        <message id="kMapsToolSummary">
            <source>mapy obiektu: wypisuje, eksportuje do JSON i importuje z JSON plik map konfiguracji</source>
            <extracomment>site maps: lists the configuration's map file, exports it to JSON and imports it from JSON</extracomment>
            <translation>plans du site : liste le fichier de plans de la configuration, l'exporte en JSON et l'importe depuis JSON</translation>
        </message>
        <message id="kMapsToolNone">
            <source>%s: brak pliku map</source>
            <extracomment>%s: no map file</extracomment>
            <translation>%s : pas de fichier de plans</translation>
        </message>
        <message id="kMapsToolLine">
            <source>mapa %d „%s”</source>
            <extracomment>map %d &quot;%s&quot;</extracomment>
            <translation>plan %d &quot;%s&quot;</translation>
        </message>
        <message id="kMapsToolPoints">
            <source>%d punkt|%d punkty|%d punktów</source>
            <extracomment>%d point|%d points</extracomment>
            <translation>%d point|%d points</translation>
        </message>
        <message id="kMapsToolButtons">
            <source>%d przycisk|%d przyciski|%d przycisków</source>
            <extracomment>%d button|%d buttons</extracomment>
            <translation>%d bouton|%d boutons</translation>
        </message>
        <message id="kMapsToolNotMaps">
            <source>%s nie jest plikiem map: %s</source>
            <extracomment>%s is not a map file: %s</extracomment>
            <translation>%s n'est pas un fichier de plans : %s</translation>
        </message>
        <message id="kMapsToolImported">
            <source>%s: zapisano %d mapę|%s: zapisano %d mapy|%s: zapisano %d map</source>
            <extracomment>%s: %d map written|%s: %d maps written</extracomment>
            <translation>%s : %d plan écrit|%s : %d plans écrits</translation>
        </message>
        <message id="kMapsToolBadValue">
            <source>%s: niewłaściwa wartość</source>
            <extracomment>%s: invalid value</extracomment>
            <translation>%s : valeur incorrecte</translation>
        </message>
        <message id="kMapsToolNumberTwice">
            <source>%s: numer mapy %d występuje dwa razy</source>
            <extracomment>%s: map number %d appears twice</extracomment>
            <translation>%s : le numéro de plan %d apparaît deux fois</translation>
        </message>
        <message id="kMapsToolTooMany">
            <source>%s: za dużo elementów (najwyżej %d)</source>
            <extracomment>%s: too many elements (at most %d)</extracomment>
            <translation>%s : trop d'éléments (au plus %d)</translation>
        </message>
        <message id="kMapsToolNoFreeNumber">
            <source>%s: brak wolnego numeru mapy</source>
            <extracomment>%s: no free map number</extracomment>
            <translation>%s : aucun numéro de plan libre</translation>
        </message>
    </context>
    <context>
        <name>reports</name>
        <message id="kRepProgressCaption">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Rapport</translation>
        </message>
        <message id="kRepAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrompre</translation>
        </message>
        <message id="kRepAccessSystem">
            <source>System kontroli dostępu</source>
            <extracomment>Access control system</extracomment>
            <translation>Système de contrôle d'accès</translation>
        </message>
        <message id="kRepSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Système</translation>
        </message>
        <message id="kRepPrintDate">
            <source>Data wydruku </source>
            <extracomment>Printout date </extracomment>
            <translation>Date d'impression </translation>
        </message>
        <message id="kRepPage">
            <source>Strona:  </source>
            <extracomment>Page</extracomment>
            <translation>Page :  </translation>
        </message>
        <message id="kRepRowNumber">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N°</translation>
        </message>
        <message id="kRepPdfError">
            <source>ERROR: %d-%d</source>
            <extracomment>ERROR: %d-%d</extracomment>
            <translation>ERREUR : %d-%d</translation>
        </message>
        <message id="kRepFontMissing">
            <source>Brak czcionki %s (pakiet %s)</source>
            <extracomment>Font %s missing (package %s)</extracomment>
            <translation>Police %s manquante (paquet %s)</translation>
        </message>
        <message id="kRepNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>Aucun lecteur de fichiers PDF trouvé dans le système</translation>
        </message>
        <message id="kRepCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>Cannot write the file %s</extracomment>
            <translation>Impossible d'écrire le fichier %s</translation>
        </message>
        <message id="kRepFileName">
            <source>Plik: %s</source>
            <extracomment>File: %s</extracomment>
            <translation>Fichier : %s</translation>
        </message>
        <message id="kRepSaved">
            <source>Raport został zapisany do pliku:</source>
            <extracomment>Report has been saved to file:</extracomment>
            <translation>Le rapport a été enregistré dans le fichier :</translation>
        </message>
        <message id="kRepNothingToExport">
            <source>Brak zdarzeń do eksportu</source>
            <extracomment>No events to export</extracomment>
            <translation>Aucun événement à exporter</translation>
        </message>
        <message id="kRepDataName">
            <source>dane%s.</source>
            <extracomment>data%s.</extracomment>
            <translation>donnees%s.</translation>
        </message>
        <message id="kRepDataFilter">
            <source>Eksport danych %s</source>
            <extracomment>Data export %s</extracomment>
            <translation>Export des données %s</translation>
        </message>
        <message id="kRepXlsx">
            <source>Excel (xlsx)</source>
            <extracomment>Excel (xlsx)</extracomment>
            <translation>Excel (xlsx)</translation>
        </message>
        <message id="kRepSylkCreate">
            <source>Soubor &quot;%s&quot; nelze vytvořit - chyba:
%s</source>
            <extracomment>The file &quot;%s&quot; cannot be created - error:
%s</extracomment>
            <translation>Impossible de créer le fichier &quot;%s&quot; - erreur :
%s</translation>
        </message>
        <message id="kRepSylkHeader">
            <source>Nelze zapsat počáteční hodnoty do souboru &quot;%s&quot; - chyba:
%s</source>
            <extracomment>Cannot write the initial values to the file &quot;%s&quot; - error:
%s</extracomment>
            <translation>Impossible d'écrire les valeurs initiales dans le fichier &quot;%s&quot; - erreur :
%s</translation>
        </message>
        <message id="kRepSylkCell">
            <source>Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:
%s</source>
            <extracomment>Error writing a text value to the file %s at row %d and column %d - error:
%s</extracomment>
            <translation>Erreur d'écriture d'une valeur texte dans le fichier %s à la ligne %d et à la colonne %d - erreur :
%s</translation>
        </message>
        <message id="kRepSylkClose">
            <source>Soubor &quot;%s&quot; nelze uzavřít - chyba:
%s</source>
            <extracomment>The file &quot;%s&quot; cannot be closed - error:
%s</extracomment>
            <translation>Impossible de fermer le fichier &quot;%s&quot; - erreur :
%s</translation>
        </message>
        <message id="kRepSylkZero">
            <source>Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0</source>
            <extracomment>The values (X,Y) must not reach the value 0</extracomment>
            <translation>Les valeurs (X,Y) ne doivent pas atteindre la valeur 0</translation>
        </message>
        <message id="kRepWriteFailed">
            <source>Zapis pliku %s nie powiódł się: %s</source>
            <extracomment>Writing the file %s failed: %s</extracomment>
            <translation>L'écriture du fichier %s a échoué : %s</translation>
        </message>
        <message id="kRepExportStopped">
            <source>Eksport został przerwany</source>
            <extracomment>The export was interrupted</extracomment>
            <translation>L'export a été interrompu</translation>
        </message>
        <message id="kRepAskArchive">
            <source>Czy chcesz wyeksportować aktualne zdarzenia?</source>
            <extracomment>Do you want to export the current events?</extracomment>
            <translation>Voulez-vous exporter les événements actuels ?</translation>
        </message>
        <message id="kRepArchiveBusy">
            <source>Eksport zdarzeń już trwa (%s)</source>
            <extracomment>An event export is already running (%s)</extracomment>
            <translation>Un export d'événements est déjà en cours (%s)</translation>
        </message>
        <message id="kRepArchiveNothing">
            <source>Brak nowych zdarzeń do eksportu</source>
            <extracomment>No new events to export</extracomment>
            <translation>Aucun nouvel événement à exporter</translation>
        </message>
        <message id="kRepArchiveWritten">
            <source>Wyeksportowano zdarzeń: %d, pliki:</source>
            <extracomment>Events exported: %d, files:</extracomment>
            <translation>Événements exportés : %d, fichiers :</translation>
        </message>
        <message id="kRepArchiveFailed">
            <source>Eksport zdarzeń nie powiódł się: %s</source>
            <extracomment>The event export failed: %s</extracomment>
            <translation>L'export des événements a échoué : %s</translation>
        </message>
        <message id="kRepTargetFifo">
            <source>to potok nazwany (FIFO), a nie zwykły plik</source>
            <extracomment>it is a named pipe (FIFO), not a regular file</extracomment>
            <translation>c'est un tube nommé (FIFO), pas un fichier ordinaire</translation>
        </message>
        <message id="kRepTargetDevice">
            <source>to urządzenie, a nie zwykły plik</source>
            <extracomment>it is a device, not a regular file</extracomment>
            <translation>c'est un périphérique, pas un fichier ordinaire</translation>
        </message>
        <message id="kRepTargetSocket">
            <source>to gniazdo, a nie zwykły plik</source>
            <extracomment>it is a socket, not a regular file</extracomment>
            <translation>c'est un socket, pas un fichier ordinaire</translation>
        </message>
        <message id="kRepTargetOther">
            <source>to nie jest zwykły plik</source>
            <extracomment>it is not a regular file</extracomment>
            <translation>ce n'est pas un fichier ordinaire</translation>
        </message>
    </context>
    <context>
        <name>lang</name>
        <message id="kLangPolishName">
            <source>Polski (Polish)</source>
            <extracomment>Polski (Polish)</extracomment>
            <translation>Polski (Polish)</translation>
        </message>
        <message id="kLangPolishInfo">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <extracomment>Language version change will be apply after program restart!</extracomment>
            <translation>Les changements de version linguistique seront pris en compte après le redémarrage du programme !</translation>
        </message>
        <message id="kLangLeftOut">
            <source>%s: pominięty (%s)</source>
            <extracomment>%s: left out (%s)</extracomment>
            <translation>%s : ignoré (%s)</translation>
        </message>
        <message id="kLangWhyEmpty">
            <source>nie wybrano pliku</source>
            <extracomment>no file chosen</extracomment>
            <translation>aucun fichier choisi</translation>
        </message>
        <message id="kLangWhyNotAFile">
            <source>to nie jest zwykły plik</source>
            <extracomment>not a regular file</extracomment>
            <translation>ce n'est pas un fichier ordinaire</translation>
        </message>
        <message id="kLangWhyMissing">
            <source>brak pliku</source>
            <extracomment>file missing</extracomment>
            <translation>fichier manquant</translation>
        </message>
        <message id="kLangWhyOutside">
            <source>plik spoza folderu lang</source>
            <extracomment>file outside the lang folder</extracomment>
            <translation>fichier hors du dossier lang</translation>
        </message>
        <message id="kLangWhyNotLoading">
            <source>plik nie ładuje się jako biblioteka</source>
            <extracomment>the file does not load as a library</extracomment>
            <translation>le fichier ne se charge pas comme bibliothèque</translation>
        </message>
        <message id="kLangWhyExportMissing">
            <source>brak jednej z funkcji modułu</source>
            <extracomment>one of the module's functions is missing</extracomment>
            <translation>une des fonctions du module manque</translation>
        </message>
        <message id="kLangWhyCodePage">
            <source>nieznana strona kodowa</source>
            <extracomment>unknown code page</extracomment>
            <translation>page de codes inconnue</translation>
        </message>
        <message id="kLangWhyBrokenCatalog">
            <source>uszkodzony katalog tekstów</source>
            <extracomment>damaged text catalog</extracomment>
            <translation>catalogue de textes endommagé</translation>
        </message>
        <message id="kLangWhyMismatch">
            <source>katalog tekstów niezgodny z funkcjami modułu</source>
            <extracomment>the text catalog disagrees with the module's functions</extracomment>
            <translation>le catalogue de textes ne correspond pas aux fonctions du module</translation>
        </message>
        <message id="kLangUnknown">
            <source>Nie ma modułu językowego &quot;%s&quot;</source>
            <extracomment>There is no language module &quot;%s&quot;</extracomment>
            <translation>Il n'y a pas de module de langue &quot;%s&quot;</translation>
        </message>
        <message id="kLangCheckFault">
            <source>%s: %s: %s</source>
            <extracomment>%s: %s: %s</extracomment>
            <translation>%s : %s : %s</translation>
        </message>
        <message id="kLangCheckOk">
            <source>%s: w porządku</source>
            <extracomment>%s: in order</extracomment>
            <translation>%s : en ordre</translation>
        </message>
        <message id="kLangProblemMissing">
            <source>brak tłumaczenia</source>
            <extracomment>no translation</extracomment>
            <translation>pas de traduction</translation>
        </message>
        <message id="kLangProblemPlaceholders">
            <source>wstawki inne niż w tekście polskim</source>
            <extracomment>placeholders other than in the Polish text</extracomment>
            <translation>paramètres différents de ceux du texte polonais</translation>
        </message>
        <message id="kLangProblemCodePage">
            <source>znak spoza strony kodowej %u</source>
            <extracomment>character outside code page %u</extracomment>
            <translation>caractère hors de la page de codes %u</translation>
        </message>
        <message id="kLangProblemStored">
            <source>tekst zapisywany w pliku ma znak spoza strony kodowej 1250</source>
            <extracomment>a text stored in files has a character outside code page 1250</extracomment>
            <translation>un texte enregistré dans les fichiers a un caractère hors de la page de codes 1250</translation>
        </message>
        <message id="kLangChosen">
            <source>Wybrano język %s.</source>
            <extracomment>Language %s chosen.</extracomment>
            <translation>Langue %s choisie.</translation>
        </message>
        <message id="kLangMissingCount">
            <source>%d brak|%d braki|%d braków</source>
            <extracomment>%d gap|%d gaps</extracomment>
            <translation>%d manque|%d manques</translation>
        </message>
        <message id="kLangSummary">
            <source>Moduły językowe: lista, sprawdzenie tłumaczeń, braki w tłumaczeniu i wybór języka, w którym program uruchomi się następnym razem.</source>
            <extracomment>Language modules: list, check of the translations, gaps in a translation and the choice of the language the program starts in next time.</extracomment>
            <translation>Modules de langue : liste, vérification des traductions, manques d'une traduction et choix de la langue dans laquelle le programme démarrera la prochaine fois.</translation>
        </message>
    </context>
    <context>
        <name>sync</name>
        <message id="kSyncNewUser">
            <source>(Nowy)</source>
            <extracomment>(New)</extracomment>
            <translation>(Nouveau)</translation>
        </message>
        <message id="kSyncEditorTitle">
            <source>Dane użytkowników tworzące konflikty</source>
            <extracomment> Incompatible user data</extracomment>
            <translation>Données des utilisateurs en conflit</translation>
        </message>
        <message id="kSyncColId">
            <source>Numer ID</source>
            <extracomment>No ID</extracomment>
            <translation>Numéro ID</translation>
        </message>
        <message id="kSyncColName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nom</translation>
        </message>
        <message id="kSyncColCard">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Carte/iButton</translation>
        </message>
        <message id="kSyncColCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Code</translation>
        </message>
        <message id="kSyncColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Planning</translation>
        </message>
        <message id="kSyncColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Présent</translation>
        </message>
        <message id="kSyncOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kSyncCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annuler</translation>
        </message>
        <message id="kSyncPrevious">
            <source>Poprzedni</source>
            <extracomment>Previous</extracomment>
            <translation>Précédent</translation>
        </message>
        <message id="kSyncNext">
            <source>Następny</source>
            <extracomment>Next</extracomment>
            <translation>Suivant</translation>
        </message>
        <message id="kSyncRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Supprimer</translation>
        </message>
        <message id="kSyncAskRemove">
            <source>Czy usunąć dane użytkownika z tego modułu?</source>
            <extracomment>Delete user data in module?</extracomment>
            <translation>Supprimer les données de l'utilisateur de ce module ?</translation>
        </message>
        <message id="kSyncAskRemoveProgram">
            <source>Czy usunąć użytkownika również z programu?</source>
            <extracomment>Remove user from the program too?</extracomment>
            <translation>Supprimer aussi l'utilisateur du programme ?</translation>
        </message>
        <message id="kSyncAskUpdateProgram">
            <source>Zmieniono dane użytkownika w module.Czy zaktualizować też dane uzytkownika w programie?</source>
            <extracomment>The user's data were changed in the module.
Update the user's data in the program too?</extracomment>
            <translation>Les données de l'utilisateur ont été modifiées dans le module.
Mettre à jour aussi les données de l'utilisateur dans le programme ?</translation>
        </message>
        <message id="kSyncUserOneKept">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>L'utilisateur d'id 00001 ne peut pas être supprimé du module. 
Le droit ADMINISTRATEUR ne peut pas être désactivé,  
ni le changement de code bloqué.  </translation>
        </message>
        <message id="kSyncNewWord">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Nouveau</translation>
        </message>
        <message id="kSyncNoFreeSlot">
            <source>W module nie ma wolnego miejsca dla użytkownika.</source>
            <extracomment>The module has no free place for the user.</extracomment>
            <translation>Le module n'a pas de place libre pour l'utilisateur.</translation>
        </message>
        <message id="kSyncWrongName">
            <source>Wprowadź inna nazwę użytkownika</source>
            <extracomment>Type other user name</extracomment>
            <translation>Saisissez un autre nom d'utilisateur</translation>
        </message>
        <message id="kSyncWrongCard">
            <source>Niepoprawny numer karty</source>
            <extracomment>Wrong card No.</extracomment>
            <translation>Numéro de carte incorrect</translation>
        </message>
        <message id="kSyncOtherCard">
            <source>Wprowadź inny nr karty</source>
            <extracomment>Type other card No</extracomment>
            <translation>Saisissez un autre n° de carte</translation>
        </message>
        <message id="kSyncCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Le code doit comporter de 4 à 12 chiffres</translation>
        </message>
        <message id="kSyncOtherCode">
            <source>Wprowadź inny kod</source>
            <extracomment>Type other code</extracomment>
            <translation>Saisissez un autre code</translation>
        </message>
        <message id="kSyncOtherIdentifier">
            <source>Ten sam użytkownik jest w programie pod innym numerem ID.</source>
            <extracomment>The same user is in the program under another ID number.</extracomment>
            <translation>Le même utilisateur figure dans le programme sous un autre numéro ID.</translation>
        </message>
    </context>
    <context>
        <name>tool</name>
        <message id="kToolHelpUsage">
            <source>użycie: vorta &lt;polecenie&gt; [opcje]</source>
            <extracomment>usage: vorta &lt;command&gt; [options]</extracomment>
            <translation>utilisation : vorta &lt;commande&gt; [options]</translation>
        </message>
        <message id="kToolHelpCommands">
            <source>polecenia:</source>
            <extracomment>commands:</extracomment>
            <translation>commandes :</translation>
        </message>
        <message id="kToolHelpHelp">
            <source>wypisuje polecenia z ich użyciem; „vorta POLECENIE --help” opisuje jedno z nich</source>
            <extracomment>prints the commands with their usage; &quot;vorta COMMAND --help&quot; describes one of them</extracomment>
            <translation>affiche les commandes avec leur utilisation ; &quot;vorta COMMANDE --help&quot; décrit l'une d'elles</translation>
        </message>
        <message id="kToolUsageWord">
            <source>użycie:</source>
            <extracomment>usage:</extracomment>
            <translation>utilisation :</translation>
        </message>
        <message id="kToolUnknownCommand">
            <source>nieznane polecenie „%s” (zobacz vorta --help)</source>
            <extracomment>unknown command &quot;%s&quot; (see vorta --help)</extracomment>
            <translation>commande inconnue &quot;%s&quot; (voir vorta --help)</translation>
        </message>
        <message id="kToolUnknownOption">
            <source>nieznana opcja „%s”</source>
            <extracomment>unknown option &quot;%s&quot;</extracomment>
            <translation>option inconnue &quot;%s&quot;</translation>
        </message>
        <message id="kToolUnknownOrIncomplete">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>option inconnue ou incomplète &quot;%s&quot;</translation>
        </message>
        <message id="kToolNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s demande une valeur</translation>
        </message>
        <message id="kToolModuleRange">
            <source>--module przyjmuje adres 1..255</source>
            <extracomment>--module takes an address 1..255</extracomment>
            <translation>--module prend une adresse 1..255</translation>
        </message>
        <message id="kToolPortConfigRequired">
            <source>--port i --config są wymagane</source>
            <extracomment>--port and --config are required</extracomment>
            <translation>--port et --config sont obligatoires</translation>
        </message>
        <message id="kToolNoSuchModule">
            <source>konfiguracja nie ma modułu %d</source>
            <extracomment>the configuration has no module %d</extracomment>
            <translation>la configuration n'a pas de module %d</translation>
        </message>
        <message id="kToolNoModules">
            <source>konfiguracja nie ma żadnego modułu</source>
            <extracomment>the configuration has no module</extracomment>
            <translation>la configuration n'a aucun module</translation>
        </message>
        <message id="kToolKeyTooShort">
            <source>klucz musi mieć co najmniej dwa znaki.</source>
            <extracomment>the key must have at least two characters.</extracomment>
            <translation>la clé doit comporter au moins deux caractères.</translation>
        </message>
        <message id="kToolSumVersion">
            <source>wypisuje identyfikator i wersję programu</source>
            <extracomment>prints the program's identifier and version</extracomment>
            <translation>affiche l'identifiant et la version du programme</translation>
        </message>
        <message id="kToolSumPorts">
            <source>wypisuje porty szeregowe komputera z nazwami COM, nazwami by-id i opisami urządzeń USB; zaznacza konwerter USB &lt;--&gt; RS485, który odpowiada, a przy porcie, którego nie można otworzyć, mówi dlaczego</source>
            <extracomment>prints the computer's serial ports with their COM names, by-id names and USB device descriptions; marks the USB &lt;--&gt; RS485 converter that answers, and says why a port cannot be opened</extracomment>
            <translation>affiche les ports série de l'ordinateur avec leurs noms COM, leurs noms by-id et les descriptions des appareils USB ; marque le convertisseur USB &lt;--&gt; RS485 qui répond et, pour un port qui ne peut pas être ouvert, dit pourquoi</translation>
        </message>
        <message id="kToolSumScan">
            <source>przeszukuje magistralę i wypisuje każdy moduł, gdy tylko się znajdzie: adres, numer seryjny (8 cyfr szesnastkowych) i system, w którym jest zarejestrowany („-”: ustawienia fabryczne, „?”: nie odczytano); na terminalu pokazuje postęp, na końcu podsumowanie (znalezione, nowe, obce, nieodpowiadające); z --config liczy moduły względem tej konfiguracji; kod wyjścia 0 po pełnym przeszukaniu, 1 gdy port się nie otwiera albo znika</source>
            <extracomment>searches the bus and prints each module as soon as it is found: address, serial number (8 hexadecimal digits) and the system it is registered in (&quot;-&quot;: factory settings, &quot;?&quot;: not read); shows the progress on a terminal and a summary at the end (found, new, foreign, not answering); with --config counts the modules against that configuration; exit code 0 after a full search, 1 when the port does not open or disappears</extracomment>
            <translation>parcourt le bus et affiche chaque module dès qu'il est trouvé : adresse, numéro de série (8 chiffres hexadécimaux) et système dans lequel il est enregistré (&quot;-&quot; : réglages d'usine, &quot;?&quot; : non lu) ; sur un terminal, affiche la progression, et à la fin un résumé (trouvés, nouveaux, étrangers, sans réponse) ; avec --config, compte les modules par rapport à cette configuration ; code de sortie 0 après une recherche complète, 1 quand le port ne s'ouvre pas ou disparaît</translation>
        </message>
        <message id="kToolSumStatus">
            <source>odpytuje moduły przez N sekund (domyślnie 5) i wypisuje ich stan; gdy port zniknie w trakcie, wypisuje ostatni znany stan i kończy kodem 1; gdy żaden moduł nie odpowiedział, kończy kodem 3</source>
            <extracomment>polls the modules for N seconds (default 5) and prints their state; when the port disappears meanwhile, prints the last known state and ends with code 1; when no module answered, ends with code 3</extracomment>
            <translation>interroge les modules pendant N secondes (5 par défaut) et affiche leur état ; si le port disparaît entre-temps, affiche le dernier état connu et se termine avec le code 1 ; si aucun module n'a répondu, se termine avec le code 3</translation>
        </message>
        <message id="kToolSumSetTime">
            <source>wpisuje czas lokalny komputera do zarejestrowanych modułów, które odpowiadają</source>
            <extracomment>writes the computer's local time to the registered modules that answer</extracomment>
            <translation>écrit l'heure locale de l'ordinateur dans les modules enregistrés qui répondent</translation>
        </message>
        <message id="kToolSumDoor">
            <source>włącza (--unblock) albo wyłącza (--end) odblokowanie przejścia jednego modułu</source>
            <extracomment>switches the passage unblocking of one module on (--unblock) or off (--end)</extracomment>
            <translation>active (--unblock) ou désactive (--end) le déblocage du passage d'un module</translation>
        </message>
        <message id="kToolSumConfig">
            <source>tworzy plik konfiguracji (new), zmienia pola jego nagłówka (set), pokazuje go (info) albo przenosi do postaci JSON i z niej (export, import)</source>
            <extracomment>creates a configuration file (new), changes fields of its header (set), shows it (info) or converts it to and from JSON (export, import)</extracomment>
            <translation>crée un fichier de configuration (new), modifie des champs de son en-tête (set), l'affiche (info) ou le convertit en JSON et depuis JSON (export, import)</translation>
        </message>
        <message id="kToolSumRead">
            <source>odczytuje dane modułów i przyjmuje do pliku to, czym różnią się od konfiguracji (opcje i harmonogramy); z --compare-only tylko wypisuje różnice; różnice użytkowników są wypisywane</source>
            <extracomment>reads the modules' data and takes into the file what differs from the configuration (options and schedules); with --compare-only only prints the differences; user differences are printed</extracomment>
            <translation>lit les données des modules et reprend dans le fichier ce qui diffère de la configuration (options et plannings) ; avec --compare-only, affiche seulement les différences ; les différences des utilisateurs sont affichées</translation>
        </message>
        <message id="kToolSumWrite">
            <source>zapisuje konfigurację do modułów; z --only-changes tylko to, co zmieniono w programie</source>
            <extracomment>writes the configuration to the modules; with --only-changes only what was changed in the program</extracomment>
            <translation>écrit la configuration dans les modules ; avec --only-changes, seulement ce qui a été modifié dans le programme</translation>
        </message>
        <message id="kToolSumRegister">
            <source>rejestruje moduły magistrali w konfiguracji: fabrycznie nowy moduł jest odczytywany, moduł innego systemu przywracany do ustawień fabrycznych i zapisywany</source>
            <extracomment>registers the modules of the bus in the configuration: a factory-new module is read, a module of another system is reset to factory settings and written</extracomment>
            <translation>enregistre les modules du bus dans la configuration : un module neuf d'usine est lu, un module d'un autre système est remis aux réglages d'usine puis écrit</translation>
        </message>
        <message id="kToolSumEvents">
            <source>list: wypisuje bazę zdarzeń od najnowszych w kolumnach okna zdarzeń (--to obejmuje cały dzień, --filter stosuje zapisany filtr); filters: wypisuje zapisane filtry; export: wypisuje zdarzenia jako jeden obiekt JSON na wiersz w kolejności zapisu; decode: dekoduje jeden 8-bajtowy rekord zdarzenia; download: pobiera nowe zdarzenia modułów do bazy (Ctrl+C zapisuje to, co odczytano); report: zapisuje wybrane zdarzenia jako raport PDF albo eksport CSV, SYLK lub xlsx programu (D: RRRR-MM-DD, today, yesterday albo -N dni; --split N: części po N wierszy); archive: wykonuje eksport archiwalny konfiguracji z ustawieniami programu (--prm: jego instancja); push: wysyła nowe wiersze do centralnego magazynu PostgreSQL (C: conninfo, URI albo service=NAZWA, bez hasła); list --central: wypisuje ten magazyn</source>
            <extracomment>list: prints the event database newest first in the columns of the events window (--to covers the whole day, --filter applies a saved filter); filters: prints the saved filters; export: prints the events as one JSON object per line in the order stored; decode: decodes one 8-byte event record; download: fetches the modules' new events into the database (Ctrl+C saves what was read); report: writes the chosen events as the program's PDF report or CSV, SYLK or xlsx export (D: YYYY-MM-DD, today, yesterday or -N days; --split N: parts of N rows); archive: runs the configuration's archive export with the program's settings (--prm: its instance); push: sends new rows to the central PostgreSQL store (C: conninfo, URI or service=NAME, no password); list --central: lists that store</extracomment>
            <translation>list : affiche la base d'événements, les plus récents d'abord, dans les colonnes de la fenêtre des événements (--to couvre toute la journée, --filter applique un filtre enregistré) ; filters : affiche les filtres enregistrés ; export : affiche les événements sous forme d'un objet JSON par ligne dans l'ordre d'enregistrement ; decode : décode un enregistrement d'événement de 8 octets ; download : relève les nouveaux événements des modules dans la base (Ctrl+C enregistre ce qui a été lu) ; report : écrit les événements choisis sous forme de rapport PDF ou d'export CSV, SYLK ou xlsx du programme (D : AAAA-MM-JJ, today, yesterday ou -N jours ; --split N : parties de N lignes) ; archive : exécute l'export d'archive de la configuration avec les paramètres du programme (--prm : son instance) ; push : envoie les nouvelles lignes au stockage central PostgreSQL (C : conninfo, URI ou service=NOM, sans mot de passe) ; list --central : liste ce stockage</translation>
        </message>
        <message id="kToolSumSchedules">
            <source>show: wypisuje harmonogramy dzienne i tygodniowe, wyjątki i harmonogramy wyjątkowe; edit: zmienia je jedną operacją na wywołanie (plik zapisywany z kopią zapasową; odmowa podaje powód i niczego nie zmienia)</source>
            <extracomment>show: prints the daily and weekly schedules, the exceptions and the exceptional schedules; edit: changes them one operation per call (the file is saved with a backup; a refusal gives the reason and changes nothing)</extracomment>
            <translation>show : affiche les plannings journaliers et hebdomadaires, les exceptions et les plannings exceptionnels ; edit : les modifie, une opération par appel (le fichier est enregistré avec une copie de sauvegarde ; un refus donne la raison et ne modifie rien)</translation>
        </message>
        <message id="kToolSumUsers">
            <source>list: wypisuje użytkowników z ich rekordami w modułach; add, remove: dodaje albo usuwa jednego; export: zapisuje ich jako CSV; import: importuje plik CSV (podgląd wiersz po wierszu; każdy błąd niczego nie zmienia i kończy kodem 1); sync: przyjmuje do pliku użytkowników dodanych albo zmienionych na klawiaturach modułów; settle: rozstrzyga według kryteriów użytkowników różniących się między modułami a plikiem</source>
            <extracomment>list: prints the users with their records in the modules; add, remove: adds or removes one; export: writes them as CSV; import: imports a CSV file (preview row by row; any error changes nothing and ends with code 1); sync: takes into the file the users added or changed at the modules' keypads; settle: settles by criteria the users that differ between the modules and the file</extracomment>
            <translation>list : affiche les utilisateurs avec leurs enregistrements dans les modules ; add, remove : ajoute ou supprime un utilisateur ; export : les écrit en CSV ; import : importe un fichier CSV (aperçu ligne par ligne ; toute erreur ne modifie rien et se termine avec le code 1) ; sync : reprend dans le fichier les utilisateurs ajoutés ou modifiés aux claviers des modules ; settle : règle selon des critères les utilisateurs qui diffèrent entre les modules et le fichier</translation>
        </message>
        <message id="kToolSumExplain">
            <source>mówi, czy użytkownik przejdzie przez drzwi modułu o danym czasie lokalnym i dlaczego, reguła po regule (kod wyjścia 0: dostęp, 1: brak dostępu, 2: błąd), albo wypisuje, kto przejdzie (--all-users)</source>
            <extracomment>tells whether a user passes the door of a module at a given local time and why, rule by rule (exit code 0: access, 1: no access, 2: error), or lists who passes (--all-users)</extracomment>
            <translation>dit si un utilisateur franchit le passage d'un module à une heure locale donnée et pourquoi, règle par règle (code de sortie 0 : accès, 1 : pas d'accès, 2 : erreur), ou liste qui passe (--all-users)</translation>
        </message>
        <message id="kToolReadNoFile">
            <source>Nie można otworzyć pliku konfiguracji %s.</source>
            <extracomment>Cannot open the configuration file %s.</extracomment>
            <translation>Impossible d'ouvrir le fichier de configuration %s.</translation>
        </message>
        <message id="kToolReadWrongKey">
            <source>Pliku konfiguracji %s nie można odczytać: zły klucz albo uszkodzony plik.</source>
            <extracomment>The configuration file %s cannot be read: wrong key or damaged file.</extracomment>
            <translation>Le fichier de configuration %s ne peut pas être lu : mauvaise clé ou fichier endommagé.</translation>
        </message>
        <message id="kToolReadVersion">
            <source>Plik konfiguracji %s ma wersję, której ten program nie obsługuje.</source>
            <extracomment>The configuration file %s has a version this program does not support.</extracomment>
            <translation>Le fichier de configuration %s a une version que ce programme ne prend pas en charge.</translation>
        </message>
        <message id="kToolReadTooShort">
            <source>Plik %s ma tylko %d bajt, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajty, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajtów, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.</source>
            <extracomment>The file %s has only %d byte, less than the smallest configuration (%d): it is cut or no configuration file.|The file %s has only %d bytes, less than the smallest configuration (%d): it is cut or no configuration file.</extracomment>
            <translation>Le fichier %s n'a que %d octet, moins que la plus petite configuration (%d) : il est tronqué ou ce n'est pas un fichier de configuration.|Le fichier %s n'a que %d octets, moins que la plus petite configuration (%d) : il est tronqué ou ce n'est pas un fichier de configuration.</translation>
        </message>
        <message id="kToolReadTruncated">
            <source>Plik konfiguracji %s jest ucięty: ma %d bajt, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajty, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajtów, a jego nagłówek zapowiada %d.</source>
            <extracomment>The configuration file %s is cut: it has %d byte, and its header announces %d.|The configuration file %s is cut: it has %d bytes, and its header announces %d.</extracomment>
            <translation>Le fichier de configuration %s est tronqué : il a %d octet, et son en-tête en annonce %d.|Le fichier de configuration %s est tronqué : il a %d octets, et son en-tête en annonce %d.</translation>
        </message>
        <message id="kToolReadInvalid">
            <source>Plik %s nie jest poprawnym plikiem konfiguracji (jest uszkodzony albo innego rodzaju).</source>
            <extracomment>The file %s is no valid configuration file (it is damaged or of another kind).</extracomment>
            <translation>Le fichier %s n'est pas un fichier de configuration valide (il est endommagé ou d'un autre type).</translation>
        </message>
        <message id="kToolLockSaving">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>Le fichier %s est en cours d'enregistrement par un autre programme.</translation>
        </message>
        <message id="kToolLockOpenIn">
            <source>Plik %s jest otwarty w programie %s (proces %d).</source>
            <extracomment>The file %s is open in the program %s (process %d).</extracomment>
            <translation>Le fichier %s est ouvert dans le programme %s (processus %d).</translation>
        </message>
        <message id="kToolLockSavingBy">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %d).</source>
            <extracomment>The file %s is being saved by the program %s (process %d).</extracomment>
            <translation>Le fichier %s est en cours d'enregistrement par le programme %s (processus %d).</translation>
        </message>
        <message id="kToolSaveNotRegular">
            <source>Nie można zapisać %s: to nie jest zwykły plik.</source>
            <extracomment>Cannot save %s: it is not a regular file.</extracomment>
            <translation>Impossible d'enregistrer %s : ce n'est pas un fichier ordinaire.</translation>
        </message>
        <message id="kToolSaveNoFolder">
            <source>Nie można zapisać %s: jego folder nie istnieje.</source>
            <extracomment>Cannot save %s: its folder does not exist.</extracomment>
            <translation>Impossible d'enregistrer %s : son dossier n'existe pas.</translation>
        </message>
        <message id="kToolSaveLimits">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji.</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration.</extracomment>
            <translation>Impossible d'enregistrer %s : le format de fichier ne peut pas contenir cette configuration.</translation>
        </message>
        <message id="kToolSaveLimitsWhy">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji (%s).</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration (%s).</extracomment>
            <translation>Impossible d'enregistrer %s : le format de fichier ne peut pas contenir cette configuration (%s).</translation>
        </message>
        <message id="kToolSaveVerify">
            <source>Nie można zapisać %s: zapisany plik nie odczytał się jako ta konfiguracja, więc %s pozostał bez zmian.</source>
            <extracomment>Cannot save %s: the saved file did not read back as this configuration, so %s stayed unchanged.</extracomment>
            <translation>Impossible d'enregistrer %s : le fichier enregistré ne s'est pas relu comme cette configuration, donc %s est resté inchangé.</translation>
        </message>
        <message id="kToolSaveFailed">
            <source>Nie można zapisać %s; pozostał bez zmian.</source>
            <extracomment>Cannot save %s; it stayed unchanged.</extracomment>
            <translation>Impossible d'enregistrer %s ; il est resté inchangé.</translation>
        </message>
        <message id="kToolSaveLockFile">
            <source>Nie można zapisać %s: nie można utworzyć jego pliku blokady %s.</source>
            <extracomment>Cannot save %s: its lock file %s cannot be created.</extracomment>
            <translation>Impossible d'enregistrer %s : son fichier de verrouillage %s ne peut pas être créé.</translation>
        </message>
        <message id="kToolModulesList">
            <source>--modules przyjmuje adresy 1..255, np. 1,2,5 albo 1:0A0B0C0D</source>
            <extracomment>--modules takes addresses 1..255, e.g. 1,2,5 or 1:0A0B0C0D</extracomment>
            <translation>--modules prend des adresses 1..255, p. ex. 1,2,5 ou 1:0A0B0C0D</translation>
        </message>
        <message id="kToolSystemIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--system-id: od 4 do 10 cyfr szesnastkowych, jak w ustawieniach, albo 20 cyfr dla wszystkich dziesięciu bajtów)</source>
            <extracomment>Enter a valid system identifier! (--system-id: 4 to 10 hexadecimal digits, as in the settings, or 20 digits for all ten bytes)</extracomment>
            <translation>Saisissez un identifiant du système valide ! (--system-id : de 4 à 10 chiffres hexadécimaux, comme dans les paramètres, ou 20 chiffres pour les dix octets)</translation>
        </message>
        <message id="kToolPortRequired">
            <source>--port jest wymagany</source>
            <extracomment>--port is required</extracomment>
            <translation>--port est obligatoire</translation>
        </message>
        <message id="kToolConfigOrModules">
            <source>podaj albo --config, albo --modules</source>
            <extracomment>give either --config or --modules</extracomment>
            <translation>indiquez soit --config, soit --modules</translation>
        </message>
        <message id="kToolModulesNeedId">
            <source>--modules wymaga --system-id</source>
            <extracomment>--modules needs --system-id</extracomment>
            <translation>--modules demande --system-id</translation>
        </message>
        <message id="kToolNoModuleToTalkTo">
            <source>nie ma żadnego modułu, z którym można by się połączyć</source>
            <extracomment>there is no module to talk to</extracomment>
            <translation>il n'y a aucun module avec lequel communiquer</translation>
        </message>
        <message id="kToolScanProgress">
            <source>Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduł|Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduły|Przeszukiwanie: %d z %d (adres %d), znaleziono %d modułów</source>
            <extracomment>Searching: %d of %d (address %d), %d module found|Searching: %d of %d (address %d), %d modules found</extracomment>
            <translation>Recherche : %d sur %d (adresse %d), %d module trouvé|Recherche : %d sur %d (adresse %d), %d modules trouvés</translation>
        </message>
        <message id="kToolScanSilent">
            <source>Moduły konfiguracji, które nie odpowiadają: %s.</source>
            <extracomment>Modules of the configuration that do not answer: %s.</extracomment>
            <translation>Modules de la configuration qui ne répondent pas : %s.</translation>
        </message>
        <message id="kToolScanNoConverter">
            <source>na porcie %s nie odpowiada żaden moduł, nie odpowiada nawet konwerter</source>
            <extracomment>no module answers on the port %s, not even the converter</extracomment>
            <translation>aucun module ne répond sur le port %s, pas même le convertisseur</translation>
        </message>
        <message id="kToolScanEmptyBus">
            <source>na porcie %s nie odpowiada żaden moduł; konwerter odpowiada</source>
            <extracomment>no module answers on the port %s; the converter answers</extracomment>
            <translation>aucun module ne répond sur le port %s ; le convertisseur répond</translation>
        </message>
        <message id="kToolStSecondsRange">
            <source>--seconds przyjmuje 0..3600</source>
            <extracomment>--seconds takes 0..3600</extracomment>
            <translation>--seconds prend 0..3600</translation>
        </message>
        <message id="kToolStPortLost">
            <source>port: utracony w trakcie (%s)</source>
            <extracomment>port: lost meanwhile (%s)</extracomment>
            <translation>port : perdu entre-temps (%s)</translation>
        </message>
        <message id="kToolStLastKnown">
            <source>ostatni znany stan:</source>
            <extracomment>last known state:</extracomment>
            <translation>dernier état connu :</translation>
        </message>
        <message id="kToolStPortLostSentence">
            <source>port %s zniknął w trakcie (%s); pokazany stan jest ostatnim znanym</source>
            <extracomment>the port %s disappeared meanwhile (%s); the state shown is the last known one</extracomment>
            <translation>le port %s a disparu entre-temps (%s) ; l'état affiché est le dernier connu</translation>
        </message>
        <message id="kToolStDeviceGone">
            <source>urządzenie zniknęło</source>
            <extracomment>the device disappeared</extracomment>
            <translation>l'appareil a disparu</translation>
        </message>
        <message id="kToolStClosedAfterFailures">
            <source>zamknął się po powtarzających się błędach odczytu albo zapisu</source>
            <extracomment>closed after repeated read or write errors</extracomment>
            <translation>fermé après des erreurs de lecture ou d'écriture répétées</translation>
        </message>
        <message id="kToolStLabelConverter">
            <source>konwerter</source>
            <extracomment>converter</extracomment>
            <translation>convertisseur</translation>
        </message>
        <message id="kToolStAnswers">
            <source>odpowiada</source>
            <extracomment>answers</extracomment>
            <translation>répond</translation>
        </message>
        <message id="kToolStNoAnswer">
            <source>nie odpowiada</source>
            <extracomment>does not answer</extracomment>
            <translation>ne répond pas</translation>
        </message>
        <message id="kToolStModule">
            <source>moduł %d</source>
            <extracomment>module %d</extracomment>
            <translation>module %d</translation>
        </message>
        <message id="kToolStLabelName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nom</translation>
        </message>
        <message id="kToolStLabelLink">
            <source>połączenie</source>
            <extracomment>link</extracomment>
            <translation>liaison</translation>
        </message>
        <message id="kToolStLinkUp">
            <source>jest</source>
            <extracomment>up</extracomment>
            <translation>établie</translation>
        </message>
        <message id="kToolStLinkDown">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>aucune</translation>
        </message>
        <message id="kToolStLabelRegistration">
            <source>rejestracja</source>
            <extracomment>registration</extracomment>
            <translation>enregistrement</translation>
        </message>
        <message id="kToolStRegFactory">
            <source>ustawienia fabryczne</source>
            <extracomment>factory settings</extracomment>
            <translation>réglages d'usine</translation>
        </message>
        <message id="kToolStRegForeign">
            <source>inny system</source>
            <extracomment>another system</extracomment>
            <translation>autre système</translation>
        </message>
        <message id="kToolStRegOwn">
            <source>ten system</source>
            <extracomment>this system</extracomment>
            <translation>ce système</translation>
        </message>
        <message id="kToolStUnknown">
            <source>nieznana</source>
            <extracomment>unknown</extracomment>
            <translation>inconnu</translation>
        </message>
        <message id="kToolStLabelIdentity">
            <source>tożsamość</source>
            <extracomment>identity</extracomment>
            <translation>identité</translation>
        </message>
        <message id="kToolStIdDiffers">
            <source>inny numer seryjny</source>
            <extracomment>another serial number</extracomment>
            <translation>autre numéro de série</translation>
        </message>
        <message id="kToolStIdNoSerial">
            <source>brak zapisanego numeru seryjnego</source>
            <extracomment>no stored serial number</extracomment>
            <translation>aucun numéro de série enregistré</translation>
        </message>
        <message id="kToolStIdMalformed">
            <source>błędna odpowiedź</source>
            <extracomment>faulty answer</extracomment>
            <translation>réponse erronée</translation>
        </message>
        <message id="kToolStIdMatches">
            <source>numer seryjny zgodny</source>
            <extracomment>serial number matches</extracomment>
            <translation>numéro de série conforme</translation>
        </message>
        <message id="kToolStLabelState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>état</translation>
        </message>
        <message id="kToolStStateNoLink">
            <source>brak komunikacji</source>
            <extracomment>no communication</extracomment>
            <translation>pas de communication</translation>
        </message>
        <message id="kToolStStateNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>non enregistré</translation>
        </message>
        <message id="kToolStStateSynchronised">
            <source>zarejestrowany i zsynchronizowany</source>
            <extracomment>registered and synchronised</extracomment>
            <translation>enregistré et synchronisé</translation>
        </message>
        <message id="kToolStStateRegistered">
            <source>zarejestrowany</source>
            <extracomment>registered</extracomment>
            <translation>enregistré</translation>
        </message>
        <message id="kToolStStateNotEvaluated">
            <source>nieoceniony</source>
            <extracomment>not evaluated</extracomment>
            <translation>non évalué</translation>
        </message>
        <message id="kToolStLabelChanges">
            <source>zmiany</source>
            <extracomment>changes</extracomment>
            <translation>modifications</translation>
        </message>
        <message id="kToolStNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>aucune</translation>
        </message>
        <message id="kToolStChgNotAnswered">
            <source>moduł nie odpowiedział</source>
            <extracomment>the module did not answer</extracomment>
            <translation>le module n'a pas répondu</translation>
        </message>
        <message id="kToolStChgNoOwnWrite">
            <source>brak zapisu z tego komputera</source>
            <extracomment>no write from this computer</extracomment>
            <translation>aucune écriture depuis cet ordinateur</translation>
        </message>
        <message id="kToolStChgOtherPc">
            <source>zapis z innego komputera</source>
            <extracomment>written from another computer</extracomment>
            <translation>écrit depuis un autre ordinateur</translation>
        </message>
        <message id="kToolStChgPcOptions">
            <source>opcje zmienione w programie</source>
            <extracomment>options changed in the program</extracomment>
            <translation>options modifiées dans le programme</translation>
        </message>
        <message id="kToolStChgPcSchedules">
            <source>harmonogramy zmienione w programie</source>
            <extracomment>schedules changed in the program</extracomment>
            <translation>plannings modifiés dans le programme</translation>
        </message>
        <message id="kToolStChgPcUsers">
            <source>użytkownicy zmienieni w programie</source>
            <extracomment>users changed in the program</extracomment>
            <translation>utilisateurs modifiés dans le programme</translation>
        </message>
        <message id="kToolStChgModule">
            <source>dane zmienione w module</source>
            <extracomment>data changed in the module</extracomment>
            <translation>données modifiées dans le module</translation>
        </message>
        <message id="kToolStChgModuleOptions">
            <source>opcje zmienione w module</source>
            <extracomment>options changed in the module</extracomment>
            <translation>options modifiées dans le module</translation>
        </message>
        <message id="kToolStChgModuleUsers">
            <source>użytkownicy zmienieni w module</source>
            <extracomment>users changed in the module</extracomment>
            <translation>utilisateurs modifiés dans le module</translation>
        </message>
        <message id="kToolStChgModuleCat2">
            <source>kategoria 2 zmieniona w module</source>
            <extracomment>category 2 changed in the module</extracomment>
            <translation>catégorie 2 modifiée dans le module</translation>
        </message>
        <message id="kToolStChgModuleCat3">
            <source>kategoria 3 zmieniona w module</source>
            <extracomment>category 3 changed in the module</extracomment>
            <translation>catégorie 3 modifiée dans le module</translation>
        </message>
        <message id="kToolStLabelSummary">
            <source>niezgodności</source>
            <extracomment>mismatches</extracomment>
            <translation>divergences</translation>
        </message>
        <message id="kToolStSumModule">
            <source>zmiany w module</source>
            <extracomment>changes in the module</extracomment>
            <translation>modifications dans le module</translation>
        </message>
        <message id="kToolStSumOtherPc">
            <source>zmiany z innego komputera</source>
            <extracomment>changes from another computer</extracomment>
            <translation>modifications depuis un autre ordinateur</translation>
        </message>
        <message id="kToolStSumCompare">
            <source>porównanie do rozstrzygnięcia</source>
            <extracomment>comparison to settle</extracomment>
            <translation>comparaison à régler</translation>
        </message>
        <message id="kToolStLabelAlarms">
            <source>stany i alarmy</source>
            <extracomment>states and alarms</extracomment>
            <translation>états et alarmes</translation>
        </message>
        <message id="kToolStLabelFirmware">
            <source>oprogramowanie</source>
            <extracomment>firmware</extracomment>
            <translation>micrologiciel</translation>
        </message>
        <message id="kToolStLabelNotice">
            <source>uwaga</source>
            <extracomment>note</extracomment>
            <translation>remarque</translation>
        </message>
        <message id="kToolStLabelModel">
            <source>model</source>
            <extracomment>model</extracomment>
            <translation>modèle</translation>
        </message>
        <message id="kToolStLabelSupply">
            <source>zasilanie</source>
            <extracomment>power supply</extracomment>
            <translation>alimentation</translation>
        </message>
        <message id="kToolStLabelClock">
            <source>zegar</source>
            <extracomment>clock</extracomment>
            <translation>horloge</translation>
        </message>
        <message id="kToolStNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>non lu</translation>
        </message>
        <message id="kToolSetTimeNone">
            <source>żaden zarejestrowany moduł nie odpowiada</source>
            <extracomment>no registered module answers</extracomment>
            <translation>aucun module enregistré ne répond</translation>
        </message>
        <message id="kToolSetTimeNoneAt">
            <source>zarejestrowany moduł %d nie odpowiada</source>
            <extracomment>the registered module %d does not answer</extracomment>
            <translation>le module enregistré %d ne répond pas</translation>
        </message>
        <message id="kToolSetTimeSet">
            <source>moduł %d: zegar ustawiony na %s</source>
            <extracomment>module %d: clock set to %s</extracomment>
            <translation>module %d : horloge réglée sur %s</translation>
        </message>
        <message id="kToolSetTimeNotSet">
            <source>moduł %d: zegara nie ustawiono</source>
            <extracomment>module %d: clock not set</extracomment>
            <translation>module %d : horloge non réglée</translation>
        </message>
        <message id="kToolDoorWhat">
            <source>podaj --module A oraz --unblock albo --end</source>
            <extracomment>give --module A and --unblock or --end</extracomment>
            <translation>indiquez --module A et --unblock ou --end</translation>
        </message>
        <message id="kToolDoorNoModule">
            <source>modułu %d nie ma na liście modułów</source>
            <extracomment>module %d is not in the module list</extracomment>
            <translation>le module %d n'est pas dans la liste des modules</translation>
        </message>
        <message id="kToolDoorOnDone">
            <source>moduł %d: włączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched on.</extracomment>
            <translation>module %d : déblocage du passage activé.</translation>
        </message>
        <message id="kToolDoorOnFailed">
            <source>moduł %d: nie udało się włączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking on.</extracomment>
            <translation>module %d : impossible d'activer le déblocage du passage.</translation>
        </message>
        <message id="kToolDoorOffDone">
            <source>moduł %d: wyłączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched off.</extracomment>
            <translation>module %d : déblocage du passage désactivé.</translation>
        </message>
        <message id="kToolDoorOffFailed">
            <source>moduł %d: nie udało się wyłączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking off.</extracomment>
            <translation>module %d : impossible de désactiver le déblocage du passage.</translation>
        </message>
        <message id="kToolDoorNowUnblocked">
            <source>Przejście jest odblokowane.</source>
            <extracomment>The passage is unblocked.</extracomment>
            <translation>Le passage est débloqué.</translation>
        </message>
        <message id="kToolDoorNowNotUnblocked">
            <source>Przejście nie jest odblokowane.</source>
            <extracomment>The passage is not unblocked.</extracomment>
            <translation>Le passage n'est pas débloqué.</translation>
        </message>
        <message id="kToolUnknownSubcommand">
            <source>nieznane podpolecenie „%s”</source>
            <extracomment>unknown subcommand &quot;%s&quot;</extracomment>
            <translation>sous-commande inconnue &quot;%s&quot;</translation>
        </message>
        <message id="kToolIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--id: od 4 do 10 cyfr szesnastkowych, zapisywanych tak, jak wpisano, wielkimi literami)</source>
            <extracomment>Enter a valid system identifier! (--id: 4 to 10 hexadecimal digits, stored as typed, in capitals)</extracomment>
            <translation>Saisissez un identifiant du système valide ! (--id : de 4 à 10 chiffres hexadécimaux, enregistrés tels que saisis, en majuscules)</translation>
        </message>
        <message id="kToolNameLength">
            <source>nazwa systemu musi mieć od 1 do 64 znaków (--name).</source>
            <extracomment>the system name must have 1 to 64 characters (--name).</extracomment>
            <translation>le nom du système doit comporter de 1 à 64 caractères (--name).</translation>
        </message>
        <message id="kToolDescriptionLength">
            <source>opis może mieć najwyżej 128 znaków.</source>
            <extracomment>the description may have at most 128 characters.</extracomment>
            <translation>la description peut comporter au plus 128 caractères.</translation>
        </message>
        <message id="kToolPortNameLength">
            <source>nazwa portu musi mieć od 1 do 5 znaków (na przykład COM3).</source>
            <extracomment>the port name must have 1 to 5 characters (for example COM3).</extracomment>
            <translation>le nom du port doit comporter de 1 à 5 caractères (par exemple COM3).</translation>
        </message>
        <message id="kToolNotInCodePage">
            <source>„%s” ma znaki, których plik konfiguracji nie może przechować (strona kodowa 1250).</source>
            <extracomment>&quot;%s&quot; has characters the configuration file cannot hold (code page 1250).</extracomment>
            <translation>&quot;%s&quot; contient des caractères que le fichier de configuration ne peut pas stocker (page de codes 1250).</translation>
        </message>
        <message id="kToolIdAsBytes">
            <source>(bajty %s)</source>
            <extracomment>(bytes %s)</extracomment>
            <translation>(octets %s)</translation>
        </message>
        <message id="kToolIdNoLink">
            <source>uwaga: identyfikator systemu %s nie zaczyna się od czterech liter ani cyfr, więc VortaLight nie otworzy połączenia z tą konfiguracją; popraw go poleceniem „vorta config set %s --id ID”.</source>
            <extracomment>note: the system identifier %s does not start with four letters or digits, so VortaLight will not open a connection with this configuration; correct it with &quot;vorta config set %s --id ID&quot;.</extracomment>
            <translation>remarque : l'identifiant du système %s ne commence pas par quatre lettres ou chiffres, VortaLight n'ouvrira donc pas de liaison avec cette configuration ; corrigez-le avec &quot;vorta config set %s --id ID&quot;.</translation>
        </message>
        <message id="kToolModulesDistinct">
            <source>--modules przyjmuje różne adresy 1..255 rozdzielone przecinkami.</source>
            <extracomment>--modules takes different addresses 1..255 separated by commas.</extracomment>
            <translation>--modules prend des adresses différentes 1..255 séparées par des virgules.</translation>
        </message>
        <message id="kToolFileExists">
            <source>%s już istnieje; wybierz inną nazwę.</source>
            <extracomment>%s already exists; choose another name.</extracomment>
            <translation>%s existe déjà ; choisissez un autre nom.</translation>
        </message>
        <message id="kToolModulesCount">
            <source>%d moduł|%d moduły|%d modułów</source>
            <extracomment>%d module|%d modules</extracomment>
            <translation>%d module|%d modules</translation>
        </message>
        <message id="kToolUsersCount">
            <source>%d użytkownik|%d użytkowników|%d użytkowników</source>
            <extracomment>%d user|%d users</extracomment>
            <translation>%d utilisateur|%d utilisateurs</translation>
        </message>
        <message id="kToolNothingToSet">
            <source>nie ma nic do zmiany (podaj --id, --name, --description, --port, --alarm-sound, --popup-alarms albo --sound-alarms).</source>
            <extracomment>nothing to change (give --id, --name, --description, --port, --alarm-sound, --popup-alarms or --sound-alarms).</extracomment>
            <translation>rien à modifier (indiquez --id, --name, --description, --port, --alarm-sound, --popup-alarms ou --sound-alarms).</translation>
        </message>
        <message id="kToolAlarmSoundPath">
            <source>plik dźwięku alarmu musi być ścieżką o najwyżej 255 znakach strony kodowej 1250 (--alarm-sound).</source>
            <extracomment>the alarm sound file must be a path of at most 255 characters of code page 1250 (--alarm-sound).</extracomment>
            <translation>le fichier son d'alarme doit être un chemin d'au plus 255 caractères de la page de codes 1250 (--alarm-sound).</translation>
        </message>
        <message id="kToolConfigChanged">
            <source>zmieniono (identyfikator systemu %s)</source>
            <extracomment>changed (system identifier %s)</extracomment>
            <translation>modifié (identifiant du système %s)</translation>
        </message>
        <message id="kToolOutputIsInput">
            <source>plik wyjściowy %s jest plikiem wejściowym polecenia.</source>
            <extracomment>the output file %s is the command's input file.</extracomment>
            <translation>le fichier de sortie %s est le fichier d'entrée de la commande.</translation>
        </message>
        <message id="kToolCannotWrite">
            <source>nie można zapisać %s.</source>
            <extracomment>cannot write %s.</extracomment>
            <translation>impossible d'écrire %s.</translation>
        </message>
        <message id="kToolCannotOpen">
            <source>nie można otworzyć %s.</source>
            <extracomment>cannot open %s.</extracomment>
            <translation>impossible d'ouvrir %s.</translation>
        </message>
        <message id="kToolCannotRead">
            <source>nie można odczytać %s.</source>
            <extracomment>cannot read %s.</extracomment>
            <translation>impossible de lire %s.</translation>
        </message>
        <message id="kToolNotJson">
            <source>%s nie jest poprawnym plikiem JSON (%s).</source>
            <extracomment>%s is no valid JSON file (%s).</extracomment>
            <translation>%s n'est pas un fichier JSON valide (%s).</translation>
        </message>
        <message id="kToolNotConfiguration">
            <source>%s nie jest poprawną konfiguracją (%s).</source>
            <extracomment>%s is no valid configuration (%s).</extracomment>
            <translation>%s n'est pas une configuration valide (%s).</translation>
        </message>
        <message id="kToolInfoVersion">
            <source>wersja</source>
            <extracomment>version</extracomment>
            <translation>version</translation>
        </message>
        <message id="kToolInfoName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nom</translation>
        </message>
        <message id="kToolInfoDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>description</translation>
        </message>
        <message id="kToolInfoSystemId">
            <source>identyfikator systemu</source>
            <extracomment>system identifier</extracomment>
            <translation>identifiant du système</translation>
        </message>
        <message id="kToolInfoPort">
            <source>port</source>
            <extracomment>port</extracomment>
            <translation>port</translation>
        </message>
        <message id="kToolInfoModules">
            <source>moduły</source>
            <extracomment>modules</extracomment>
            <translation>modules</translation>
        </message>
        <message id="kToolInfoUsers">
            <source>użytkownicy</source>
            <extracomment>users</extracomment>
            <translation>utilisateurs</translation>
        </message>
        <message id="kToolInfoUsersValue">
            <source>%d (przypisań obecnych w modułach: %d)</source>
            <extracomment>%d (assignments present in modules: %d)</extracomment>
            <translation>%d (affectations présentes dans les modules : %d)</translation>
        </message>
        <message id="kToolInfoGroups">
            <source>grupy</source>
            <extracomment>groups</extracomment>
            <translation>groupes</translation>
        </message>
        <message id="kToolInfoExceptions">
            <source>wyjątki</source>
            <extracomment>exceptions</extracomment>
            <translation>exceptions</translation>
        </message>
        <message id="kToolInfoExtra">
            <source>nadmiarowe bajty</source>
            <extracomment>surplus bytes</extracomment>
            <translation>octets excédentaires</translation>
        </message>
        <message id="kToolInfoExtraValue">
            <source>%d po ostatnim bloku (nieodczytany)|%d po ostatnim bloku (nieodczytane)|%d po ostatnim bloku (nieodczytanych)</source>
            <extracomment>%d after the last block (not read)|%d after the last block (not read)</extracomment>
            <translation>%d après le dernier bloc (non lu)|%d après le dernier bloc (non lus)</translation>
        </message>
        <message id="kToolCaseUser">
            <source>użytkownik %d</source>
            <extracomment>user %d</extracomment>
            <translation>utilisateur %d</translation>
        </message>
        <message id="kToolCaseNewUser">
            <source>użytkownik %d (nowy)</source>
            <extracomment>user %d (new)</extracomment>
            <translation>utilisateur %d (nouveau)</translation>
        </message>
        <message id="kToolCaseSlot">
            <source>w slocie %d</source>
            <extracomment>in slot %d</extracomment>
            <translation>dans l'emplacement %d</translation>
        </message>
        <message id="kToolCaseUnknown">
            <source>nieznany programowi</source>
            <extracomment>unknown to the program</extracomment>
            <translation>inconnu du programme</translation>
        </message>
        <message id="kToolCaseDiffers">
            <source>różni się</source>
            <extracomment>differs</extracomment>
            <translation>diffère</translation>
        </message>
        <message id="kToolCaseMissing">
            <source>brak w module</source>
            <extracomment>missing in the module</extracomment>
            <translation>absent du module</translation>
        </message>
        <message id="kToolCaseDuplicate">
            <source>powtórzony</source>
            <extracomment>repeated</extracomment>
            <translation>répété</translation>
        </message>
        <message id="kToolFieldCard">
            <source>karta</source>
            <extracomment>card</extracomment>
            <translation>carte</translation>
        </message>
        <message id="kToolFieldCode">
            <source>kod</source>
            <extracomment>code</extracomment>
            <translation>code</translation>
        </message>
        <message id="kToolFieldName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nom</translation>
        </message>
        <message id="kToolFieldIdentifier">
            <source>identyfikator</source>
            <extracomment>identifier</extracomment>
            <translation>identifiant</translation>
        </message>
        <message id="kToolFieldSchedule">
            <source>harmonogram</source>
            <extracomment>schedule</extracomment>
            <translation>planning</translation>
        </message>
        <message id="kToolFieldRights">
            <source>uprawnienia</source>
            <extracomment>rights</extracomment>
            <translation>droits</translation>
        </message>
        <message id="kToolFieldPresence">
            <source>obecność</source>
            <extracomment>presence</extracomment>
            <translation>présence</translation>
        </message>
        <message id="kToolDecisionTaken">
            <source>przyjęty do programu</source>
            <extracomment>taken into the program</extracomment>
            <translation>repris dans le programme</translation>
        </message>
        <message id="kToolDecisionIdGiven">
            <source>nadano identyfikator</source>
            <extracomment>identifier given</extracomment>
            <translation>identifiant attribué</translation>
        </message>
        <message id="kToolDecisionPut">
            <source>zapisany do modułu</source>
            <extracomment>written to the module</extracomment>
            <translation>écrit dans le module</translation>
        </message>
        <message id="kToolDecisionSettled">
            <source>rozstrzygnięty</source>
            <extracomment>settled</extracomment>
            <translation>réglé</translation>
        </message>
        <message id="kToolDecisionFailed">
            <source>nie powiódł się</source>
            <extracomment>failed</extracomment>
            <translation>échec</translation>
        </message>
        <message id="kToolDecisionLeft">
            <source>pozostawiony operatorowi</source>
            <extracomment>left to the operator</extracomment>
            <translation>laissé à l'opérateur</translation>
        </message>
        <message id="kToolDecisionProgramKept">
            <source>zapisano dane programu</source>
            <extracomment>the program's data written</extracomment>
            <translation>données du programme écrites</translation>
        </message>
        <message id="kToolDecisionModuleCode">
            <source>przyjęto kod z modułu</source>
            <extracomment>code taken from the module</extracomment>
            <translation>code repris du module</translation>
        </message>
        <message id="kToolAcceptWords">
            <source>--accept przyjmuje presence, card i code rozdzielone przecinkami</source>
            <extracomment>--accept takes presence, card and code separated by commas</extracomment>
            <translation>--accept prend presence, card et code séparés par des virgules</translation>
        </message>
        <message id="kToolKeepWords">
            <source>--keep przyjmuje program albo module</source>
            <extracomment>--keep takes program or module</extracomment>
            <translation>--keep prend program ou module</translation>
        </message>
        <message id="kToolKindWords">
            <source>--kind przyjmuje options, schedules, users albo all</source>
            <extracomment>--kind takes options, schedules, users or all</extracomment>
            <translation>--kind prend options, schedules, users ou all</translation>
        </message>
        <message id="kToolPortClosedWhilePolling">
            <source>port szeregowy %s zamknął się podczas odpytywania modułów</source>
            <extracomment>the serial port %s closed while the modules were polled</extracomment>
            <translation>le port série %s s'est fermé pendant l'interrogation des modules</translation>
        </message>
        <message id="kToolModuleResult">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>module %d : %s</translation>
        </message>
        <message id="kToolModuleLine">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>module %d : %s</translation>
        </message>
        <message id="kToolModuleLeftLine">
            <source>moduł %d, pozostaje: %s</source>
            <extracomment>module %d, remains: %s</extracomment>
            <translation>module %d, reste : %s</translation>
        </message>
        <message id="kToolTakenLine">
            <source>moduł %d, przyjęto do pliku: %s</source>
            <extracomment>module %d, taken into the file: %s</extracomment>
            <translation>module %d, repris dans le fichier : %s</translation>
        </message>
        <message id="kToolDiffersLine">
            <source>moduł %d, różni się: %s</source>
            <extracomment>module %d, differs: %s</extracomment>
            <translation>module %d, diffère : %s</translation>
        </message>
        <message id="kToolBothSides">
            <source>(program: %s | moduł: %s)</source>
            <extracomment>(program: %s | module: %s)</extracomment>
            <translation>(programme : %s | module : %s)</translation>
        </message>
        <message id="kToolConfigOrDb">
            <source>podaj albo --config F.kkd, albo --db F.s3db.</source>
            <extracomment>give either --config F.kkd or --db F.s3db.</extracomment>
            <translation>indiquez soit --config F.kkd, soit --db F.s3db.</translation>
        </message>
        <message id="kToolNoEventDb">
            <source>nie ma bazy zdarzeń %s.</source>
            <extracomment>there is no event database %s.</extracomment>
            <translation>il n'y a pas de base d'événements %s.</translation>
        </message>
        <message id="kToolEventDbNotOpened">
            <source>nie można otworzyć bazy zdarzeń %s.</source>
            <extracomment>cannot open the event database %s.</extracomment>
            <translation>impossible d'ouvrir la base d'événements %s.</translation>
        </message>
        <message id="kToolNoSavedFilter">
            <source>nie ma zapisanego filtra „%s” w %s.</source>
            <extracomment>there is no saved filter &quot;%s&quot; in %s.</extracomment>
            <translation>il n'y a pas de filtre enregistré &quot;%s&quot; dans %s.</translation>
        </message>
        <message id="kToolFilterSelectsNothing">
            <source>filtr „%s” nie wybiera żadnego rodzaju zdarzeń.</source>
            <extracomment>the filter &quot;%s&quot; selects no event kind.</extracomment>
            <translation>le filtre &quot;%s&quot; ne choisit aucun type d'événement.</translation>
        </message>
        <message id="kToolEventsNotRead">
            <source>nie można odczytać zdarzeń z %s.</source>
            <extracomment>cannot read the events from %s.</extracomment>
            <translation>impossible de lire les événements de %s.</translation>
        </message>
        <message id="kToolAfterRange">
            <source>--after przyjmuje numer wiersza (auto_inc) od 0 w górę</source>
            <extracomment>--after takes a row number (auto_inc) from 0 up</extracomment>
            <translation>--after prend un numéro de ligne (auto_inc) à partir de 0</translation>
        </message>
        <message id="kToolWritingFailed">
            <source>zapis %s nie powiódł się.</source>
            <extracomment>writing %s failed.</extracomment>
            <translation>l'écriture de %s a échoué.</translation>
        </message>
        <message id="kToolEventsWritten">
            <source>Zapisano %d zdarzenie do %s|Zapisano %d zdarzenia do %s|Zapisano %d zdarzeń do %s</source>
            <extracomment>%d event written to %s|%d events written to %s</extracomment>
            <translation>%d événement écrit dans %s|%d événements écrits dans %s</translation>
        </message>
        <message id="kToolFiltersNotRead">
            <source>nie można odczytać zapisanych filtrów z %s.</source>
            <extracomment>cannot read the saved filters from %s.</extracomment>
            <translation>impossible de lire les filtres enregistrés de %s.</translation>
        </message>
        <message id="kToolFilterAllKinds">
            <source>wszystkie rodzaje zdarzeń</source>
            <extracomment>all event kinds</extracomment>
            <translation>tous les types d'événements</translation>
        </message>
        <message id="kToolFilterNoKind">
            <source>żaden rodzaj zdarzeń</source>
            <extracomment>no event kind</extracomment>
            <translation>aucun type d'événement</translation>
        </message>
        <message id="kToolFilterAllBut">
            <source>wszystkie rodzaje zdarzeń oprócz: %s</source>
            <extracomment>all event kinds except: %s</extracomment>
            <translation>tous les types d'événements sauf : %s</translation>
        </message>
        <message id="kToolFilterAllModules">
            <source>wszystkie</source>
            <extracomment>all</extracomment>
            <translation>tous</translation>
        </message>
        <message id="kToolFilterLine">
            <source>zdarzenia: %s; moduły: %s; użytkownicy: %s</source>
            <extracomment>events: %s; modules: %s; users: %s</extracomment>
            <translation>événements : %s ; modules : %s ; utilisateurs : %s</translation>
        </message>
        <message id="kToolDecodeNotUnderstood">
            <source>nie rozumiem „%s” (rekord to 16 cyfr szesnastkowych; --now RRRR-MM-DD)</source>
            <extracomment>cannot understand &quot;%s&quot; (a record is 16 hexadecimal digits; --now YYYY-MM-DD)</extracomment>
            <translation>&quot;%s&quot; incompréhensible (un enregistrement compte 16 chiffres hexadécimaux ; --now AAAA-MM-JJ)</translation>
        </message>
        <message id="kToolDecodeRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>enregistrement</translation>
        </message>
        <message id="kToolDecodeFields">
            <source>rodzaj %d (po złożeniu %d), kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d), year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>type %d (combiné %d), code d'année %d, mois %d, jour %d, %s, utilisateur %d, détail %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeFieldsUser">
            <source>rodzaj %d (po złożeniu %d) z użytkownikiem, kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d) with a user, year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>type %d (combiné %d) avec utilisateur, code d'année %d, mois %d, jour %d, %s, utilisateur %d, détail %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeTime">
            <source>czas</source>
            <extracomment>time</extracomment>
            <translation>heure</translation>
        </message>
        <message id="kToolDecodeOldYear">
            <source>(dawne kodowanie roku)</source>
            <extracomment>(old year coding)</extracomment>
            <translation>(ancien codage de l'année)</translation>
        </message>
        <message id="kToolDecodeInvalidDate">
            <source>błędna data (zapisywana jako 0)</source>
            <extracomment>invalid date (stored as 0)</extracomment>
            <translation>date non valide (enregistrée comme 0)</translation>
        </message>
        <message id="kToolDecodeOrderKey">
            <source>klucz kolejności</source>
            <extracomment>order key</extracomment>
            <translation>clé d'ordre</translation>
        </message>
        <message id="kToolDecodeOrderKeyValue">
            <source>%d (następny klucz modułu, gdy jest większy od jego ostatniego)</source>
            <extracomment>%d (the module's next key when greater than its last one)</extracomment>
            <translation>%d (la clé suivante du module quand elle dépasse sa dernière)</translation>
        </message>
        <message id="kToolDecodeUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>utilisateur</translation>
        </message>
        <message id="kToolDecodeDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>description</translation>
        </message>
        <message id="kToolDecodeDetails">
            <source>szczegóły</source>
            <extracomment>details</extracomment>
            <translation>détails</translation>
        </message>
        <message id="kToolDecodeNotStored">
            <source>nie zapisywany</source>
            <extracomment>not stored</extracomment>
            <translation>non enregistré</translation>
        </message>
        <message id="kToolDecodeDropped">
            <source>program pomija rekordy tego rodzaju</source>
            <extracomment>the program drops records of this kind</extracomment>
            <translation>le programme écarte les enregistrements de ce type</translation>
        </message>
        <message id="kToolSecondsAbove0">
            <source>--seconds przyjmuje liczbę sekund większą od 0</source>
            <extracomment>--seconds takes a number of seconds above 0</extracomment>
            <translation>--seconds prend un nombre de secondes supérieur à 0</translation>
        </message>
        <message id="kToolToRead">
            <source>%d zdarzenie do odczytu|%d zdarzenia do odczytu|%d zdarzeń do odczytu</source>
            <extracomment>%d event to read|%d events to read</extracomment>
            <translation>%d événement à lire|%d événements à lire</translation>
        </message>
        <message id="kToolStored">
            <source>zapisano %d zdarzenie|zapisano %d zdarzenia|zapisano %d zdarzeń</source>
            <extracomment>%d event stored|%d events stored</extracomment>
            <translation>%d événement enregistré|%d événements enregistrés</translation>
        </message>
        <message id="kToolOverwritten">
            <source>%d nieodczytane zdarzenie nadpisane w pamięci modułu|%d nieodczytane zdarzenia nadpisane w pamięci modułu|%d nieodczytanych zdarzeń nadpisanych w pamięci modułu</source>
            <extracomment>%d unread event overwritten in the module memory|%d unread events overwritten in the module memory</extracomment>
            <translation>%d événement non lu écrasé dans la mémoire du module|%d événements non lus écrasés dans la mémoire du module</translation>
        </message>
        <message id="kToolEventStoreFailed">
            <source>baza zdarzeń %s nie może zapisać odczytanych zdarzeń: %s; zdarzenia nie zapisane pozostają w modułach do następnego pobrania.</source>
            <extracomment>the event database %s cannot store the events read: %s; the events not stored stay in the modules until the next download.</extracomment>
            <translation>la base d'événements %s ne peut pas enregistrer les événements lus : %s ; les événements non enregistrés restent dans les modules jusqu'au prochain relevé.</translation>
        </message>
        <message id="kToolCentralOnly">
            <source>--central czyta tylko magazyn centralny: bez --config, --db i --filter</source>
            <extracomment>--central reads only the central store: without --config, --db and --filter</extracomment>
            <translation>--central lit uniquement le stockage central : sans --config, --db ni --filter</translation>
        </message>
        <message id="kToolSiteNeedsCentral">
            <source>--site należy do --central</source>
            <extracomment>--site belongs to --central</extracomment>
            <translation>--site va avec --central</translation>
        </message>
        <message id="kToolColSite">
            <source>Obiekt</source>
            <extracomment>Site</extracomment>
            <translation>Site</translation>
        </message>
        <message id="kToolSumAlarms">
            <source>wypisuje zgłoszone alarmy i stany modułów albo śledzi ich zmiany do Ctrl+C</source>
            <extracomment>prints the reported alarms and states of the modules or follows their changes until Ctrl+C</extracomment>
            <translation>affiche les alarmes et états signalés des modules ou suit leurs changements jusqu'à Ctrl+C</translation>
        </message>
        <message id="kToolSumCentral">
            <source>init: tworzy schemat i role centralnego magazynu zdarzeń (jako rola właściciela; ponowne wywołanie niczego nie zmienia)</source>
            <extracomment>init: creates the schema and roles of the central event store (as the owner role; a repeated call changes nothing)</extracomment>
            <translation>init : crée le schéma et les rôles du stockage central des événements (en tant que rôle propriétaire ; un nouvel appel ne modifie rien)</translation>
        </message>
        <message id="kToolReadToEnd">
            <source>odczytano do końca</source>
            <extracomment>read to the end</extracomment>
            <translation>lu jusqu'au bout</translation>
        </message>
        <message id="kToolNotReadToEnd">
            <source>nie odczytano do końca (%s), zostało %d zdarzenie do odczytu|nie odczytano do końca (%s), zostały %d zdarzenia do odczytu|nie odczytano do końca (%s), zostało %d zdarzeń do odczytu</source>
            <extracomment>not read to the end (%s), %d event left to read|not read to the end (%s), %d events left to read</extracomment>
            <translation>pas lu jusqu'au bout (%s), %d événement reste à lire|pas lu jusqu'au bout (%s), %d événements restent à lire</translation>
        </message>
        <message id="kToolDlNoAnswer">
            <source>moduł nie odpowiada</source>
            <extracomment>the module does not answer</extracomment>
            <translation>le module ne répond pas</translation>
        </message>
        <message id="kToolDlFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>micrologiciel du module trop ancien</translation>
        </message>
        <message id="kToolDlNotRegistered">
            <source>moduł nie jest zarejestrowany w tym systemie</source>
            <extracomment>the module is not registered in this system</extracomment>
            <translation>le module n'est pas enregistré dans ce système</translation>
        </message>
        <message id="kToolDlNotStored">
            <source>odczytanych zdarzeń nie zapisano</source>
            <extracomment>the events read were not stored</extracomment>
            <translation>les événements lus n'ont pas été enregistrés</translation>
        </message>
        <message id="kToolDlInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>interrompu</translation>
        </message>
        <message id="kToolDlTimeLimit">
            <source>minął czas</source>
            <extracomment>time is up</extracomment>
            <translation>temps écoulé</translation>
        </message>
        <message id="kToolDlPortClosed">
            <source>port się zamknął</source>
            <extracomment>the port closed</extracomment>
            <translation>le port s'est fermé</translation>
        </message>
        <message id="kToolDlNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>non lu</translation>
        </message>
        <message id="kToolIdRange">
            <source>--id przyjmuje identyfikator użytkownika 1..65534</source>
            <extracomment>--id takes a user identifier 1..65534</extracomment>
            <translation>--id prend un identifiant d'utilisateur 1..65534</translation>
        </message>
        <message id="kToolEncodingWords">
            <source>--encoding przyjmuje utf-8 albo cp1250</source>
            <extracomment>--encoding takes utf-8 or cp1250</extracomment>
            <translation>--encoding prend utf-8 ou cp1250</translation>
        </message>
        <message id="kToolRemoveNeedsId">
            <source>remove wymaga --id N</source>
            <extracomment>remove needs --id N</extracomment>
            <translation>remove demande --id N</translation>
        </message>
        <message id="kToolImportNeedsCsv">
            <source>import wymaga pliku CSV</source>
            <extracomment>import needs a CSV file</extracomment>
            <translation>import demande un fichier CSV</translation>
        </message>
        <message id="kToolUserLedger">
            <source>nr ewidencyjny %s</source>
            <extracomment>ledger no. %s</extracomment>
            <translation>n° comptable %s</translation>
        </message>
        <message id="kToolUserCard">
            <source>karta %s</source>
            <extracomment>card %s</extracomment>
            <translation>carte %s</translation>
        </message>
        <message id="kToolUserCode">
            <source>kod: %s</source>
            <extracomment>code: %s</extracomment>
            <translation>code : %s</translation>
        </message>
        <message id="kToolUserGroup">
            <source>grupa %d</source>
            <extracomment>group %d</extracomment>
            <translation>groupe %d</translation>
        </message>
        <message id="kToolUserModuleGivenId">
            <source>identyfikator nadany w module %d</source>
            <extracomment>identifier given in module %d</extracomment>
            <translation>identifiant attribué dans le module %d</translation>
        </message>
        <message id="kToolUserDeleted">
            <source>(usunięty, zostanie wycofany z modułów przy zapisie)</source>
            <extracomment>(deleted, will be withdrawn from the modules at the next write)</extracomment>
            <translation>(supprimé, sera retiré des modules lors de la prochaine écriture)</translation>
        </message>
        <message id="kToolUserModuleLine">
            <source>moduł %d: %s, stan %s, slot %d, harmonogram %s, uprawnienia %s, limit %s</source>
            <extracomment>module %d: %s, state %s, slot %d, schedule %s, rights %s, limit %s</extracomment>
            <translation>module %d : %s, état %s, emplacement %d, planning %s, droits %s, limite %s</translation>
        </message>
        <message id="kToolUserPresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>présent</translation>
        </message>
        <message id="kToolUserAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>absent</translation>
        </message>
        <message id="kToolUserMustChangeCode">
            <source>(musi zmienić kod)</source>
            <extracomment>(must change the code)</extracomment>
            <translation>(doit changer le code)</translation>
        </message>
        <message id="kToolCodeShown">
            <source>ustawiony w programie</source>
            <extracomment>set in the program</extracomment>
            <translation>défini dans le programme</translation>
        </message>
        <message id="kToolCodeCollision">
            <source>taki sam jak u innego użytkownika</source>
            <extracomment>the same as another user's</extracomment>
            <translation>identique à celui d'un autre utilisateur</translation>
        </message>
        <message id="kToolCodeFromModule">
            <source>nadany w module (program go nie zna)</source>
            <extracomment>given in the module (the program does not know it)</extracomment>
            <translation>attribué dans le module (le programme ne le connaît pas)</translation>
        </message>
        <message id="kToolCodeOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>état %d</translation>
        </message>
        <message id="kToolScheduleAlways">
            <source>dostęp</source>
            <extracomment>access</extracomment>
            <translation>accès</translation>
        </message>
        <message id="kToolScheduleNever">
            <source>brak dostępu</source>
            <extracomment>no access</extracomment>
            <translation>pas d'accès</translation>
        </message>
        <message id="kToolScheduleWeekly">
            <source>tygodniowy %d</source>
            <extracomment>weekly %d</extracomment>
            <translation>hebdomadaire %d</translation>
        </message>
        <message id="kToolSchDailyHeader">
            <source>harmonogramy dzienne (%s):</source>
            <extracomment>daily schedules (%s):</extracomment>
            <translation>plannings journaliers (%s) :</translation>
        </message>
        <message id="kToolSchWeeklyHeader">
            <source>harmonogramy tygodniowe (%s):</source>
            <extracomment>weekly schedules (%s):</extracomment>
            <translation>plannings hebdomadaires (%s) :</translation>
        </message>
        <message id="kToolSchExceptionsHeader">
            <source>wyjątki (w kolejności priorytetu):</source>
            <extracomment>exceptions (in order of priority):</extracomment>
            <translation>exceptions (par ordre de priorité) :</translation>
        </message>
        <message id="kToolSchEveryYear">
            <source>(co roku)</source>
            <extracomment>(every year)</extracomment>
            <translation>(chaque année)</translation>
        </message>
        <message id="kToolSchNoChange">
            <source>bez zmian</source>
            <extracomment>no change</extracomment>
            <translation>sans modification</translation>
        </message>
        <message id="kToolSchExcDailyHeader">
            <source>wyjątkowe harmonogramy dzienne:</source>
            <extracomment>exceptional daily schedules:</extracomment>
            <translation>plannings journaliers exceptionnels :</translation>
        </message>
        <message id="kToolSchGiveYes">
            <source>(podaj --yes, aby usunąć)</source>
            <extracomment>(give --yes to remove)</extracomment>
            <translation>(indiquez --yes pour supprimer)</translation>
        </message>
        <message id="kToolSchWrongArgs">
            <source>złe argumenty operacji %s</source>
            <extracomment>wrong arguments of the operation %s</extracomment>
            <translation>arguments incorrects de l'opération %s</translation>
        </message>
        <message id="kToolSchUnknownOp">
            <source>nieznana operacja „%s”</source>
            <extracomment>unknown operation &quot;%s&quot;</extracomment>
            <translation>opération inconnue &quot;%s&quot;</translation>
        </message>
        <message id="kToolSchNoOp">
            <source>nie podano operacji</source>
            <extracomment>no operation given</extracomment>
            <translation>aucune opération indiquée</translation>
        </message>
        <message id="kToolSchDailyAdded">
            <source>dodano harmonogram dzienny %d</source>
            <extracomment>daily schedule %d added</extracomment>
            <translation>planning journalier %d ajouté</translation>
        </message>
        <message id="kToolSchDailyRemoved">
            <source>usunięto harmonogram dzienny %d</source>
            <extracomment>daily schedule %d removed</extracomment>
            <translation>planning journalier %d supprimé</translation>
        </message>
        <message id="kToolSchDailyRenamed">
            <source>zmieniono nazwę harmonogramu dziennego %d</source>
            <extracomment>daily schedule %d renamed</extracomment>
            <translation>planning journalier %d renommé</translation>
        </message>
        <message id="kToolSchFrameAdded">
            <source>dodano ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d added</extracomment>
            <translation>plage %d du planning journalier %d ajoutée</translation>
        </message>
        <message id="kToolSchFrameSet">
            <source>ustawiono ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d set</extracomment>
            <translation>plage %d du planning journalier %d définie</translation>
        </message>
        <message id="kToolSchFrameRemoved">
            <source>usunięto ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d removed</extracomment>
            <translation>plage %d du planning journalier %d supprimée</translation>
        </message>
        <message id="kToolSchWeeklyAdded">
            <source>dodano harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d added</extracomment>
            <translation>planning hebdomadaire %d ajouté</translation>
        </message>
        <message id="kToolSchWeeklyRemoved">
            <source>usunięto harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d removed</extracomment>
            <translation>planning hebdomadaire %d supprimé</translation>
        </message>
        <message id="kToolSchWeeklyRenamed">
            <source>zmieniono nazwę harmonogramu tygodniowego %d</source>
            <extracomment>weekly schedule %d renamed</extracomment>
            <translation>planning hebdomadaire %d renommé</translation>
        </message>
        <message id="kToolSchWeeklySet">
            <source>ustawiono harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d set</extracomment>
            <translation>planning hebdomadaire %d défini</translation>
        </message>
        <message id="kToolSchExceptionAdded">
            <source>dodano wyjątek %d</source>
            <extracomment>exception %d added</extracomment>
            <translation>exception %d ajoutée</translation>
        </message>
        <message id="kToolSchExceptionChanged">
            <source>zmieniono wyjątek %d</source>
            <extracomment>exception %d changed</extracomment>
            <translation>exception %d modifiée</translation>
        </message>
        <message id="kToolSchExceptionRemoved">
            <source>usunięto wyjątek %d</source>
            <extracomment>exception %d removed</extracomment>
            <translation>exception %d supprimée</translation>
        </message>
        <message id="kToolSchExceptionMoved">
            <source>przeniesiono wyjątek %d na pozycję %d</source>
            <extracomment>exception %d moved to position %d</extracomment>
            <translation>exception %d déplacée à la position %d</translation>
        </message>
        <message id="kToolSchExceptionValueSet">
            <source>ustawiono wartość harmonogramu tygodniowego %d w wyjątku %d</source>
            <extracomment>value of weekly schedule %d set in exception %d</extracomment>
            <translation>valeur du planning hebdomadaire %d définie dans l'exception %d</translation>
        </message>
        <message id="kToolSchExcDailyAdded">
            <source>dodano wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d added</extracomment>
            <translation>planning journalier exceptionnel %d ajouté</translation>
        </message>
        <message id="kToolSchExcDailyRemoved">
            <source>usunięto wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d removed</extracomment>
            <translation>planning journalier exceptionnel %d supprimé</translation>
        </message>
        <message id="kToolSchExcDailyRenamed">
            <source>zmieniono nazwę wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>exceptional daily schedule %d renamed</extracomment>
            <translation>planning journalier exceptionnel %d renommé</translation>
        </message>
        <message id="kToolSchExcFrameAdded">
            <source>dodano ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d added</extracomment>
            <translation>plage %d du planning journalier exceptionnel %d ajoutée</translation>
        </message>
        <message id="kToolSchExcFrameSet">
            <source>ustawiono ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d set</extracomment>
            <translation>plage %d du planning journalier exceptionnel %d définie</translation>
        </message>
        <message id="kToolSchExcFrameRemoved">
            <source>usunięto ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d removed</extracomment>
            <translation>plage %d du planning journalier exceptionnel %d supprimée</translation>
        </message>
        <message id="kToolSchUserAssigned">
            <source>przypisano harmonogram użytkownikowi %d</source>
            <extracomment>schedule assigned to user %d</extracomment>
            <translation>planning attribué à l'utilisateur %d</translation>
        </message>
        <message id="kToolSchGroupAssigned">
            <source>przypisano harmonogram grupie %d</source>
            <extracomment>schedule assigned to group %d</extracomment>
            <translation>planning attribué au groupe %d</translation>
        </message>
        <message id="kToolExpNobody">
            <source>nikt nie przejdzie</source>
            <extracomment>nobody passes</extracomment>
            <translation>personne ne passe</translation>
        </message>
        <message id="kToolExpVerdict">
            <source>werdykt</source>
            <extracomment>verdict</extracomment>
            <translation>verdict</translation>
        </message>
        <message id="kToolRuleModule">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>module</translation>
        </message>
        <message id="kToolRuleUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>utilisateur</translation>
        </message>
        <message id="kToolRuleDoor">
            <source>przejście</source>
            <extracomment>passage</extracomment>
            <translation>passage</translation>
        </message>
        <message id="kToolRuleRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>enregistrement</translation>
        </message>
        <message id="kToolRuleState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>état</translation>
        </message>
        <message id="kToolRuleGroup">
            <source>grupa</source>
            <extracomment>group</extracomment>
            <translation>groupe</translation>
        </message>
        <message id="kToolRuleLimit">
            <source>limit</source>
            <extracomment>limit</extracomment>
            <translation>limite</translation>
        </message>
        <message id="kToolRuleWeekly">
            <source>harmonogram tygodniowy</source>
            <extracomment>weekly schedule</extracomment>
            <translation>planning hebdomadaire</translation>
        </message>
        <message id="kToolRuleException">
            <source>wyjątek</source>
            <extracomment>exception</extracomment>
            <translation>exception</translation>
        </message>
        <message id="kToolRuleDay">
            <source>dzień</source>
            <extracomment>day</extracomment>
            <translation>jour</translation>
        </message>
        <message id="kToolRuleFrame">
            <source>ramka</source>
            <extracomment>frame</extracomment>
            <translation>plage</translation>
        </message>
        <message id="kToolReportOneFormat">
            <source>podaj jedną z opcji --pdf, --csv, --slk i --xlsx.</source>
            <extracomment>give one of the options --pdf, --csv, --slk and --xlsx.</extracomment>
            <translation>indiquez une des options --pdf, --csv, --slk et --xlsx.</translation>
        </message>
        <message id="kToolReportCannotWrite">
            <source>nie można zapisać %s (%s).</source>
            <extracomment>cannot write %s (%s).</extracomment>
            <translation>impossible d'écrire %s (%s).</translation>
        </message>
        <message id="kToolReportNothing">
            <source>brak zdarzeń do raportu: nie zapisano pliku</source>
            <extracomment>no events for the report: no file written</extracomment>
            <translation>aucun événement pour le rapport : aucun fichier écrit</translation>
        </message>
        <message id="kToolReportRows">
            <source>%d zdarzenie|%d zdarzenia|%d zdarzeń</source>
            <extracomment>%d event|%d events</extracomment>
            <translation>%d événement|%d événements</translation>
        </message>
        <message id="kToolReportPages">
            <source>na %d stronie|na %d stronach|na %d stronach</source>
            <extracomment>on %d page|on %d pages</extracomment>
            <translation>sur %d page|sur %d pages</translation>
        </message>
        <message id="kToolArchiveNeedsConfig">
            <source>podaj --config F.kkd (archiwizacja działa według jej ustawień).</source>
            <extracomment>give --config F.kkd (the archive follows its settings).</extracomment>
            <translation>indiquez --config F.kkd (l'archivage suit ses paramètres).</translation>
        </message>
        <message id="kToolArchiveBusy">
            <source>zdarzenia z %s archiwizuje teraz %s.</source>
            <extracomment>the events of %s are being archived by %s now.</extracomment>
            <translation>les événements de %s sont en cours d'archivage par %s.</translation>
        </message>
        <message id="kToolAnotherProgram">
            <source>inny program</source>
            <extracomment>another program</extracomment>
            <translation>un autre programme</translation>
        </message>
        <message id="kToolProgramProcess">
            <source>%s (proces %d)</source>
            <extracomment>%s (process %d)</extracomment>
            <translation>%s (processus %d)</translation>
        </message>
        <message id="kToolArchiveFailed">
            <source>archiwizacja do %s nie powiodła się (%s); nie pozostawiono pliku, a następna archiwizacja zacznie od tego samego zdarzenia.</source>
            <extracomment>archiving to %s failed (%s); no file was left, and the next archive starts from the same event.</extracomment>
            <translation>l'archivage vers %s a échoué (%s) ; aucun fichier n'a été laissé, et le prochain archivage repartira du même événement.</translation>
        </message>
        <message id="kToolArchiveNothing">
            <source>brak nowych zdarzeń: nie zapisano pliku</source>
            <extracomment>no new events: no file written</extracomment>
            <translation>aucun nouvel événement : aucun fichier écrit</translation>
        </message>
        <message id="kToolArchiveRows">
            <source>zarchiwizowano %d zdarzenie|zarchiwizowano %d zdarzenia|zarchiwizowano %d zdarzeń</source>
            <extracomment>%d event archived|%d events archived</extracomment>
            <translation>%d événement archivé|%d événements archivés</translation>
        </message>
        <message id="kToolSaveReadOnly">
            <source>Nie można zapisać %s: plik jest tylko do odczytu, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: the file is read-only, so it was left unchanged.</extracomment>
            <translation>Impossible d'enregistrer %s : le fichier est en lecture seule, il a donc été laissé inchangé.</translation>
        </message>
        <message id="kToolNoBackup">
            <source>uwaga: nie udało się zrobić kopii zapasowej %s w %s (%s).</source>
            <extracomment>note: could not make a backup of %s in %s (%s).</extracomment>
            <translation>remarque : impossible de faire une copie de sauvegarde de %s dans %s (%s).</translation>
        </message>
        <message id="kToolEventDbLocked">
            <source>baza zdarzeń %s jest zablokowana przez %s.</source>
            <extracomment>the event database %s is locked by %s.</extracomment>
            <translation>la base d'événements %s est verrouillée par %s.</translation>
        </message>
        <message id="kToolOutputIsReadInput">
            <source>Nie można zapisać %s: to plik, który to polecenie czyta, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: it is the file this command reads, so it was left unchanged.</extracomment>
            <translation>Impossible d'enregistrer %s : c'est le fichier que cette commande lit, il a donc été laissé inchangé.</translation>
        </message>
        <message id="kToolOutputLoop">
            <source>Nie można zapisać %s: nie da się dojść do pliku (pętla dowiązań symbolicznych).</source>
            <extracomment>Cannot save %s: the file cannot be reached (a loop of symbolic links).</extracomment>
            <translation>Impossible d'enregistrer %s : le fichier est inaccessible (boucle de liens symboliques).</translation>
        </message>
        <message id="kToolStNoModuleAnswered">
            <source>żaden moduł nie odpowiedział</source>
            <extracomment>no module answered</extracomment>
            <translation>aucun module n'a répondu</translation>
        </message>
        <message id="kToolCentralPassword">
            <source>tekst połączenia zawiera hasło; trzymaj je w ~/.pgpass albo użyj certyfikatu klienta.</source>
            <extracomment>the connection text holds a password; keep it in ~/.pgpass or use a client certificate.</extracomment>
            <translation>le texte de connexion contient un mot de passe ; conservez-le dans ~/.pgpass ou utilisez un certificat client.</translation>
        </message>
        <message id="kToolCentralNoConnect">
            <source>nie można połączyć się z magazynem centralnym: %s</source>
            <extracomment>cannot connect to the central store: %s</extracomment>
            <translation>impossible de se connecter au stockage central : %s</translation>
        </message>
        <message id="kToolCentralNeeded">
            <source>podaj magazyn centralny: --central C.</source>
            <extracomment>give the central store with --central C.</extracomment>
            <translation>indiquez le stockage central avec --central C.</translation>
        </message>
        <message id="kToolCentralCreated">
            <source>utworzono magazyn centralny w wersji %s z rolami vorta_site i vorta_report</source>
            <extracomment>the central store created, version %s, with the roles vorta_site and vorta_report</extracomment>
            <translation>stockage central créé, version %s, avec les rôles vorta_site et vorta_report</translation>
        </message>
        <message id="kToolCentralPresent">
            <source>magazyn centralny w wersji %s już istnieje (role vorta_site i vorta_report)</source>
            <extracomment>the central store of version %s is present already (roles vorta_site and vorta_report)</extracomment>
            <translation>le stockage central de version %s existe déjà (rôles vorta_site et vorta_report)</translation>
        </message>
        <message id="kToolCentralOtherVersion">
            <source>magazyn centralny ma wersję %s, a ten program tworzy wersję %s; niczego nie zmieniono.</source>
            <extracomment>the central store holds version %s and this program creates version %s; nothing was changed.</extracomment>
            <translation>le stockage central est en version %s et ce programme crée la version %s ; rien n'a été modifié.</translation>
        </message>
        <message id="kToolPushBatchRange">
            <source>--batch przyjmuje liczbę wierszy 1..100000</source>
            <extracomment>--batch takes a number of rows 1..100000</extracomment>
            <translation>--batch prend un nombre de lignes 1..100000</translation>
        </message>
        <message id="kToolPushRetryRange">
            <source>--retry-for przyjmuje liczbę sekund 0..604800</source>
            <extracomment>--retry-for takes a number of seconds 0..604800</extracomment>
            <translation>--retry-for prend un nombre de secondes 0..604800</translation>
        </message>
        <message id="kToolPushLine">
            <source>obiekt %s, źródło %s: wysłane: %d, wstawione: %d, powtórzone: %d, naprawione: %d, znacznik: %d z najnowszego %d</source>
            <extracomment>site %s, source %s: sent: %d, inserted: %d, repeated: %d, repaired: %d, mark: %d of the newest %d</extracomment>
            <translation>site %s, source %s : envoyées : %d, insérées : %d, répétées : %d, réparées : %d, repère : %d de la plus récente %d</translation>
        </message>
        <message id="kToolPushDiverged">
            <source>%s; wyślij ją jako nowe źródło z --new-source (jej zdarzenia programu zostaną wysłane ponownie).</source>
            <extracomment>%s; push it as a new source with --new-source (its program events will be sent again).</extracomment>
            <translation>%s ; envoyez-la comme nouvelle source avec --new-source (ses événements du programme seront renvoyés).</translation>
        </message>
        <message id="kToolPushInterrupted">
            <source>przerwano; wysyłaną partię wycofano.</source>
            <extracomment>interrupted; the batch in progress was rolled back.</extracomment>
            <translation>interrompu ; le lot en cours a été annulé.</translation>
        </message>
        <message id="kToolPushLocalFailed">
            <source>nie można odczytać ani zapisać bazy zdarzeń %s.</source>
            <extracomment>the event database %s cannot be read or written.</extracomment>
            <translation>impossible de lire ou d'écrire la base d'événements %s.</translation>
        </message>
        <message id="kToolAlarmsSecondsRange">
            <source>--seconds przyjmuje 0..86400</source>
            <extracomment>--seconds takes 0..86400</extracomment>
            <translation>--seconds prend 0..86400</translation>
        </message>
        <message id="kToolAlarmsPortLost">
            <source>port %s zniknął w trakcie działania</source>
            <extracomment>the port %s was lost during the run</extracomment>
            <translation>le port %s a été perdu pendant l'exécution</translation>
        </message>
        <message id="kToolAlarmsModule">
            <source>moduł %d %s</source>
            <extracomment>module %d %s</extracomment>
            <translation>module %d %s</translation>
        </message>
        <message id="kToolAlarmsEntry">
            <source>wiersz %d %s: stan %d, %s, %s</source>
            <extracomment>row %d %s: state %d, %s, %s</extracomment>
            <translation>ligne %d %s : état %d, %s, %s</translation>
        </message>
        <message id="kToolAlarmsActive">
            <source>aktywny</source>
            <extracomment>active</extracomment>
            <translation>actif</translation>
        </message>
        <message id="kToolAlarmsInactive">
            <source>nieaktywny</source>
            <extracomment>inactive</extracomment>
            <translation>inactif</translation>
        </message>
        <message id="kToolAlarmsKindState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>état</translation>
        </message>
        <message id="kToolAlarmsKindAlarm">
            <source>alarm</source>
            <extracomment>alarm</extracomment>
            <translation>alarme</translation>
        </message>
        <message id="kToolAlarmsKindNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>aucun</translation>
        </message>
        <message id="kToolAlarmsSounds">
            <source>z dźwiękiem</source>
            <extracomment>with sound</extracomment>
            <translation>avec son</translation>
        </message>
        <message id="kToolOnOffWords">
            <source>%s przyjmuje on albo off</source>
            <extracomment>%s takes on or off</extracomment>
            <translation>%s prend on ou off</translation>
        </message>
        <message id="kToolNotWritten">
            <source>nie zapisano</source>
            <extracomment>not written</extracomment>
            <translation>non écrit</translation>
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
            <extracomment>usage: vorta-sim [options]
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
  received: operation:identifier) (see docs/PROTOCOL.md)</extracomment>
            <translation>utilisation : vorta-sim [options]
  --module SPEC       module : ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (répétable ; par défaut : 1)
  --modules FILE      une SPEC par ligne (# commence un commentaire)
  --pace              pas plus vite que la ligne série (3840 octets/s à 38400 bauds)
  --baud N            vitesse pour --pace (par défaut 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   défauts dans les réponses
                      (P 0..100 pour cent, N 0..64 octets, MS 0..60000, seed 0..4294967295)
  --control PATH      socket de commande (par défaut dans $XDG_RUNTIME_DIR ou /tmp : vorta-sim-PID.sock)
  --no-alias          pas de lien COMn dans le dossier des ports
  --send PATH LINE    envoie une ligne de commande à un simulateur en marche et affiche la réponse
lignes de commande, entre autres : list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (une modification au clavier du module), converter reader on|off, userops A [clear] (opérations
  reçues sur les utilisateurs : opération:identifiant) (voir docs/PROTOCOL.md)</translation>
        </message>
        <message id="kSimCannotRead">
            <source>nie można odczytać %s</source>
            <extracomment>cannot read %s</extracomment>
            <translation>impossible de lire %s</translation>
        </message>
        <message id="kSimBaudRange">
            <source>--baud przyjmuje prędkość 50..4000000</source>
            <extracomment>--baud takes a speed 50..4000000</extracomment>
            <translation>--baud prend une vitesse 50..4000000</translation>
        </message>
        <message id="kSimNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s demande une valeur</translation>
        </message>
        <message id="kSimBadArgument">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>option inconnue ou incomplète &quot;%s&quot;</translation>
        </message>
        <message id="kSimModuleTwice">
            <source>moduł %d podano dwa razy</source>
            <extracomment>module %d is given twice</extracomment>
            <translation>le module %d est indiqué deux fois</translation>
        </message>
        <message id="kSimFragmentWords">
            <source>fragment przyjmuje on albo off, a nie „%s”</source>
            <extracomment>fragment takes on or off, not &quot;%s&quot;</extracomment>
            <translation>fragment prend on ou off, pas &quot;%s&quot;</translation>
        </message>
        <message id="kSimFaultRange">
            <source>%s przyjmuje %s 0..%s, a nie „%s”</source>
            <extracomment>%s takes %s 0..%s, not &quot;%s&quot;</extracomment>
            <translation>%s prend %s 0..%s, pas &quot;%s&quot;</translation>
        </message>
        <message id="kSimNoFault">
            <source>nie ma błędu „%s” (drop, corrupt, noise, fragment, delay, seed)</source>
            <extracomment>no fault &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</extracomment>
            <translation>pas de défaut &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</translation>
        </message>
        <message id="kSimPercentage">
            <source>procent</source>
            <extracomment>a percentage</extracomment>
            <translation>un pourcentage</translation>
        </message>
        <message id="kSimByteCount">
            <source>liczbę bajtów</source>
            <extracomment>a byte count</extracomment>
            <translation>un nombre d'octets</translation>
        </message>
        <message id="kSimMilliseconds">
            <source>milisekundy</source>
            <extracomment>milliseconds</extracomment>
            <translation>des millisecondes</translation>
        </message>
        <message id="kSimNumber">
            <source>liczbę</source>
            <extracomment>a number</extracomment>
            <translation>un nombre</translation>
        </message>
        <message id="kSimNoPty">
            <source>nie można otworzyć pseudoterminala</source>
            <extracomment>cannot open a pseudo-terminal</extracomment>
            <translation>impossible d'ouvrir un pseudo-terminal</translation>
        </message>
        <message id="kSimPtyName">
            <source>nie można ustalić nazwy pseudoterminala</source>
            <extracomment>cannot name the pseudo-terminal</extracomment>
            <translation>impossible de nommer le pseudo-terminal</translation>
        </message>
        <message id="kSimCannotOpen">
            <source>nie można otworzyć %s</source>
            <extracomment>cannot open %s</extracomment>
            <translation>impossible d'ouvrir %s</translation>
        </message>
        <message id="kSimNoPipe">
            <source>nie można utworzyć potoku</source>
            <extracomment>cannot create a pipe</extracomment>
            <translation>impossible de créer un tube</translation>
        </message>
        <message id="kSimSocketPathLong">
            <source>ścieżka gniazda sterującego jest za długa</source>
            <extracomment>the control socket path is too long</extracomment>
            <translation>le chemin du socket de commande est trop long</translation>
        </message>
        <message id="kSimCannotListen">
            <source>nie można nasłuchiwać na %s</source>
            <extracomment>cannot listen on %s</extracomment>
            <translation>impossible d'écouter sur %s</translation>
        </message>
        <message id="kSimBadAddress">
            <source>zły adres modułu „%s” (1..255)</source>
            <extracomment>bad module address &quot;%s&quot; (1..255)</extracomment>
            <translation>adresse de module incorrecte &quot;%s&quot; (1..255)</translation>
        </message>
        <message id="kSimBadEventCount">
            <source>zła liczba zdarzeń „%s”</source>
            <extracomment>bad event count &quot;%s&quot;</extracomment>
            <translation>nombre d'événements incorrect &quot;%s&quot;</translation>
        </message>
        <message id="kSimBadModuleOption">
            <source>zła opcja modułu „%s”</source>
            <extracomment>bad module option &quot;%s&quot;</extracomment>
            <translation>option de module incorrecte &quot;%s&quot;</translation>
        </message>
    </context>
</TS>
