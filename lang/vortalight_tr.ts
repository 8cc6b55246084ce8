<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="pl">
    <context>
        <name>module</name>
        <message id="langSKROT">
            <source>PL</source>
            <translation>TR</translation>
        </message>
        <message id="langNAZWA">
            <source>Polski (Polish)</source>
            <translation>Turkish</translation>
        </message>
        <message id="infoMSG">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <translation>Language version change will be apply after program restart!</translation>
        </message>
        <message id="codePage">
            <source>1250</source>
            <translation>1254</translation>
        </message>
    </context>
    <context>
        <name>app</name>
        <message id="kAlreadyRunning">
            <source>Program &quot;%s&quot; jest już uruchomiony!</source>
            <extracomment>Program &quot;%s&quot; is already running!</extracomment>
            <translation>&quot;%s&quot; programı zaten çalışıyor!</translation>
        </message>
        <message id="kMenuFile">
            <source>Plik</source>
            <extracomment>File</extracomment>
            <translation>Dosya</translation>
        </message>
        <message id="kNew">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Yeni</translation>
        </message>
        <message id="kOpen">
            <source>Otwórz</source>
            <extracomment>Open</extracomment>
            <translation>Aç</translation>
        </message>
        <message id="kSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Kaydet</translation>
        </message>
        <message id="kSaveAs">
            <source>Zapisz jako...</source>
            <extracomment>Save as...</extracomment>
            <translation>Farklı kaydet...</translation>
        </message>
        <message id="kProgramAccess">
            <source>Dostęp do programu</source>
            <extracomment>Program access</extracomment>
            <translation>Program erişimi</translation>
        </message>
        <message id="kChangePassword">
            <source>Zmiana hasła</source>
            <extracomment>Change password</extracomment>
            <translation>Parola değiştir</translation>
        </message>
        <message id="kProgramUsers">
            <source>Użytkownicy programu</source>
            <extracomment>Program users</extracomment>
            <translation>Program kullanıcıları</translation>
        </message>
        <message id="kDataKey">
            <source>Klucz kodowania danych</source>
            <extracomment>Data encoding key</extracomment>
            <translation>Veri şifreleme anahtarı</translation>
        </message>
        <message id="kClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Kapat</translation>
        </message>
        <message id="kExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Çıkış</translation>
        </message>
        <message id="kMenuModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modüller</translation>
        </message>
        <message id="kModulesList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Modül listesi</translation>
        </message>
        <message id="kMenuUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Kullanıcılar</translation>
        </message>
        <message id="kUsersList">
            <source>Lista użytkowników</source>
            <extracomment>Users list</extracomment>
            <translation>Kullanıcı listesi</translation>
        </message>
        <message id="kMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Olaylar</translation>
        </message>
        <message id="kEventsList">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Olay listesi</translation>
        </message>
        <message id="kMenuSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Ayarlar</translation>
        </message>
        <message id="kSystemSettings">
            <source>Ustawienia systemu</source>
            <extracomment>System settings</extracomment>
            <translation>Sistem ayarları</translation>
        </message>
        <message id="kSchedules">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Zaman çizelgeleri</translation>
        </message>
        <message id="kReadAll">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Oku</translation>
        </message>
        <message id="kWriteAll">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Yaz</translation>
        </message>
        <message id="kMenuOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Diğer</translation>
        </message>
        <message id="kSetTimeAll">
            <source>Ustawić czas we wszystkich modułach</source>
            <extracomment>Set time in all modules</extracomment>
            <translation>Tüm modüllerde saati ayarla</translation>
        </message>
        <message id="kSitePlans">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Haritalar</translation>
        </message>
        <message id="kPresenceReport">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Devam raporu</translation>
        </message>
        <message id="kPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Devam kontrolü</translation>
        </message>
        <message id="kMenuHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Yardım</translation>
        </message>
        <message id="kHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Yardım</translation>
        </message>
        <message id="kAbout">
            <source>O programie</source>
            <extracomment>About...</extracomment>
            <translation>Hakkında</translation>
        </message>
        <message id="kLicence">
            <source>Licencja...</source>
            <extracomment>License...</extracomment>
            <translation>Lisans...</translation>
        </message>
        <message id="kLicenceTitle">
            <source>Licencja</source>
            <extracomment>Licence</extracomment>
            <translation>Lisans</translation>
        </message>
        <message id="kDocumentMissing">
            <source>Nie można otworzyć pliku %s. Dokumenty programu są instalowane razem z nim.</source>
            <extracomment>Cannot open the file %s. The program's documents are installed together with it.</extracomment>
            <translation>%s dosyası açılamıyor. Programın belgeleri programla birlikte kurulur.</translation>
        </message>
        <message id="kNotAvailableYet">
            <source>Ta funkcja nie jest jeszcze dostępna w tej wersji programu.</source>
            <extracomment>This function is not available yet in this version of the program.</extracomment>
            <translation>Bu işlev programın bu sürümünde henüz kullanılamıyor.</translation>
        </message>
        <message id="kShowIdentifier">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Göster</translation>
        </message>
        <message id="kHintSave">
            <source>Zapis danych do pliku konfiguracyjnego</source>
            <extracomment>Save data to configuration file</extracomment>
            <translation>Verileri yapılandırma dosyasına kaydet</translation>
        </message>
        <message id="kHintModules">
            <source>Struktura konfiguracji</source>
            <extracomment>Configuration structure</extracomment>
            <translation>Yapılandırma yapısı</translation>
        </message>
        <message id="kHintUsers">
            <source>Lista użytkowników i grupy</source>
            <extracomment>Groups and user lists</extracomment>
            <translation>Kullanıcı listesi ve gruplar</translation>
        </message>
        <message id="kHintEvents">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Olay listesi</translation>
        </message>
        <message id="kHintPort">
            <source>Włączenie/wyłączenie portu RS</source>
            <extracomment>Enable/disable RS port</extracomment>
            <translation>RS portunu aç/kapat</translation>
        </message>
        <message id="kHintStatusPath">
            <source>Położenie pliku konfiguracyjengo</source>
            <extracomment>Location of configuration file</extracomment>
            <translation>Yapılandırma dosyasının konumu</translation>
        </message>
        <message id="kHintRx">
            <source>Sygnalizacja poprawnej komunikacji z urządzeniem</source>
            <extracomment>Indication of proper communication with device</extracomment>
            <translation>Cihazla doğru iletişim göstergesi</translation>
        </message>
        <message id="kHintSchedules">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Kullanıcı erişim planları</translation>
        </message>
        <message id="kHintWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Tüm verilerin yazılması</translation>
        </message>
        <message id="kHintReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Tüm verilerin okunması</translation>
        </message>
        <message id="kAskReadAll">
            <source>Czy odczytać dane ze wszystkich modułów?</source>
            <extracomment>Read data from all of the modules?</extracomment>
            <translation>Tüm modüllerden veriler okunsun mu?</translation>
        </message>
        <message id="kAskNotSynchronised">
            <source>Dane systemu nie są synchronizowane!Zapis z włączoną funkcją &quot;Zapisz tylko zmiany&quot; jest niemożliwyCzy zapisać wszystkie dane do modułu?</source>
            <extracomment>The system data are not synchronised!
Saving with &quot;Save only changes&quot; switched on is impossible
Write all data to the module?</extracomment>
            <translation>Sistem verileri senkronize değil!
&quot;Yalnızca değişiklikleri kaydet&quot; açıkken kayıt yapılamaz
Tüm veriler modüle yazılsın mı?</translation>
        </message>
        <message id="kAskWriteAll">
            <source>Czy zapisać dane do wszystkich modułów?</source>
            <extracomment>Save data to all modules?</extracomment>
            <translation>Veriler tüm modüllere kaydedilsin mi?</translation>
        </message>
        <message id="kSetTimeTitle">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Yeni saat ayarlama komutu</translation>
        </message>
        <message id="kAboutText">
            <source> Konfigurator modułów kontrolera przejścia</source>
            <extracomment> Access controller module configurator</extracomment>
            <translation> Geçiş kontrol modülleri yapılandırıcısı</translation>
        </message>
        <message id="kVersionLabel">
            <source>Wersja </source>
            <extracomment>Version </extracomment>
            <translation>Sürüm </translation>
        </message>
        <message id="kUnsupportedFirmware">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Bu program bu modülleri desteklemiyor.
Daha yeni bir sürüm kurmalısınız!</translation>
        </message>
        <message id="kOldFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Modüllerin yazılımını %s veya daha yeni bir sürüme güncelleyin!</translation>
        </message>
        <message id="kFileFilter">
            <source>Plik konfiguracyjny (*.kkd)</source>
            <extracomment>Configuration file (*.kkd)</extracomment>
            <translation>Yapılandırma dosyası (*.kkd)</translation>
        </message>
        <message id="kSaveFilter">
            <source>Zapis pliku konfiguracyjnego (*.kkd)</source>
            <extracomment>Save configuration file (*.kkd)</extracomment>
            <translation>Yapılandırma dosyasını kaydet (*.kkd)</translation>
        </message>
        <message id="kSaveAsTitle">
            <source>Zapis nowego pliku konfiguracyjnego</source>
            <extracomment>Save new configuration file</extracomment>
            <translation>Yeni yapılandırma dosyasını kaydet</translation>
        </message>
        <message id="kFileVersion">
            <source>Program nie obsługuje tej wersji plików!</source>
            <extracomment>File version incompatible with softwere version!</extracomment>
            <translation>Program bu dosya sürümünü desteklemiyor!</translation>
        </message>
        <message id="kFileInvalid">
            <source>Niepoprawny plik konfiguracyjny %s</source>
            <extracomment>Incorrect configuration file %s</extracomment>
            <translation>Hatalı yapılandırma dosyası %s</translation>
        </message>
        <message id="kAskOverwrite">
            <source>Ten plik (%s) już istnieje.Czy nadpisać ten plik?</source>
            <extracomment>This file (%s) already exists.
Overwrite this file?</extracomment>
            <translation>Bu dosya (%s) zaten var.
Dosyanın üzerine yazılsın mı?</translation>
        </message>
        <message id="kAskSaveChanges">
            <source>Dane do pliku konfiguracyjnego nie zostały zapisaneCzy zapisać dane do pliku?</source>
            <extracomment>The data have not been saved to the configuration file
Save the data to the file?</extracomment>
            <translation>Veriler yapılandırma dosyasına kaydedilmedi
Veriler dosyaya kaydedilsin mi?</translation>
        </message>
        <message id="kAskQuit">
            <source>Czy zakończyć działanie programu?</source>
            <extracomment>Are you sure to quit the program ?</extracomment>
            <translation>Programdan çıkılsın mı?</translation>
        </message>
        <message id="kAskQuitNotUploaded">
            <source>Dane nie zostały zapisane do modułów.Czy zakończyć działanie programu?</source>
            <extracomment>The data have not been written to the modules.
Exit the program?</extracomment>
            <translation>Veriler modüllere yazılmadı.
Programdan çıkılsın mı?</translation>
        </message>
        <message id="kCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kLogin">
            <source>Login</source>
            <extracomment>Login</extracomment>
            <translation>Kullanıcı adı</translation>
        </message>
        <message id="kPassword">
            <source>Hasło</source>
            <extracomment>Password</extracomment>
            <translation>Parola</translation>
        </message>
        <message id="kProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Program parolası</translation>
        </message>
        <message id="kEnterProgramPassword">
            <source>Wprowadź hasło programu</source>
            <extracomment>Enter program password</extracomment>
            <translation>Program parolasını girin</translation>
        </message>
        <message id="kFileKeyTitle">
            <source>Ten plik posiada inny klucz kodowania danych</source>
            <extracomment>This file has different data encoding key</extracomment>
            <translation>Bu dosyanın veri şifreleme anahtarı farklı</translation>
        </message>
        <message id="kCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Kod</translation>
        </message>
        <message id="kUserPasswordChange">
            <source>Zmiana hasła użytkownika</source>
            <extracomment>User password change</extracomment>
            <translation>Kullanıcı parolası değişikliği</translation>
        </message>
        <message id="kNewPassword">
            <source>Nowe hasło</source>
            <extracomment>New password</extracomment>
            <translation>Yeni parola</translation>
        </message>
        <message id="kRepeatPassword">
            <source>Powtórz hasło</source>
            <extracomment>Repeat password</extracomment>
            <translation>Parolayı tekrarla</translation>
        </message>
        <message id="kKeyChange">
            <source>Zmiana klucza kodowania danych</source>
            <extracomment>Data encoding key change</extracomment>
            <translation>Veri şifreleme anahtarı değişikliği</translation>
        </message>
        <message id="kIncorrectPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Hatalı program parolası</translation>
        </message>
        <message id="kPasswordTooShort">
            <source>Hasło musi posiadać min 5 znaków</source>
            <extracomment>Password must consist of at least 5 characters</extracomment>
            <translation>Parola en az 5 karakter olmalıdır</translation>
        </message>
        <message id="kPasswordsDiffer">
            <source>Hasło musi być identyczne w obu polach</source>
            <extracomment>New and repeated password must match</extracomment>
            <translation>Parola her iki alanda aynı olmalıdır</translation>
        </message>
        <message id="kPasswordChanged">
            <source>Zmieniono hasło użytkownika </source>
            <extracomment>User password changed </extracomment>
            <translation>Kullanıcı parolası değiştirildi </translation>
        </message>
        <message id="kKeyChanged">
            <source>Zmieniono klucz kodowania plików</source>
            <extracomment>Data encoding key changed</extracomment>
            <translation>Veri şifreleme anahtarı değiştirildi</translation>
        </message>
        <message id="kColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>No.</translation>
        </message>
        <message id="kColUserName">
            <source>Nazwa użytkownika</source>
            <extracomment>User name</extracomment>
            <translation>Kullanıcı adı</translation>
        </message>
        <message id="kUserAuthority">
            <source>Uprawnienia użytkownika</source>
            <extracomment>User authority level</extracomment>
            <translation>Kullanıcı yetkileri</translation>
        </message>
        <message id="kServiceRights">
            <source>Uprawnienia serwisowe</source>
            <extracomment>Service rights</extracomment>
            <translation>Servis yetkileri</translation>
        </message>
        <message id="kAccessTo">
            <source>Dostęp do :</source>
            <extracomment>Access to:</extracomment>
            <translation>Erişim :</translation>
        </message>
        <message id="kRightModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Modül durumu</translation>
        </message>
        <message id="kConfigFile">
            <source>Plik konfiguracyjny</source>
            <extracomment>Configuration file</extracomment>
            <translation>Yapılandırma dosyası</translation>
        </message>
        <message id="kLoginTooShort">
            <source>Login musi posiadać min. 5 znaków</source>
            <extracomment>Login must contain at least 5 chars</extracomment>
            <translation>Kullanıcı adı en az 5 karakter olmalıdır</translation>
        </message>
        <message id="kFileRequired">
            <source>Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!</source>
            <extracomment>This user of the program have to have an assigned configuration file!</extracomment>
            <translation>Bu program kullanıcısına bir yapılandırma dosyası atanmış olmalıdır!</translation>
        </message>
        <message id="kPageInformation">
            <source>Informacje</source>
            <extracomment>Information</extracomment>
            <translation>Bilgi</translation>
        </message>
        <message id="kPageCommunication">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>İletişim</translation>
        </message>
        <message id="kPageEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Olaylar</translation>
        </message>
        <message id="kPageInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>bilgi girişi</translation>
        </message>
        <message id="kPageOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Diğer</translation>
        </message>
        <message id="kPageLanguages">
            <source>Wersje językowe</source>
            <extracomment>Language versions</extracomment>
            <translation>Dil sürümleri</translation>
        </message>
        <message id="kDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Açıklama</translation>
        </message>
        <message id="kRsPort">
            <source>Numer portu RS</source>
            <extracomment>RS232 port number</extracomment>
            <translation>RS port numarası</translation>
        </message>
        <message id="kSystemId">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Sistem tanımlayıcısı</translation>
        </message>
        <message id="kExportFolder">
            <source>Katalog eksportu danych</source>
            <extracomment>Data folder</extracomment>
            <translation>Veri dışa aktarma klasörü</translation>
        </message>
        <message id="kDefaultFolder">
            <source>Katalog domyślny</source>
            <extracomment>Default folder</extracomment>
            <translation>Varsayılan klasör</translation>
        </message>
        <message id="kEventsReadout">
            <source>Odczyt zdarzeń</source>
            <extracomment>Events readout</extracomment>
            <translation>Olayların okunması</translation>
        </message>
        <message id="kLinesInFile">
            <source>Ilość linii w pliku eksportu</source>
            <extracomment>Number of lines in export file</extracomment>
            <translation>Dışa aktarma dosyasındaki satır sayısı</translation>
        </message>
        <message id="kAutoExport">
            <source>Automatyczny eksport zdarzeń</source>
            <extracomment>Automatic events export</extracomment>
            <translation>Olayların otomatik dışa aktarımı</translation>
        </message>
        <message id="kExportFormat">
            <source>Eksportuj dane w formacie:</source>
            <extracomment>Export data in format:</extracomment>
            <translation>Verileri şu biçimde dışa aktar:</translation>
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
            <translation>Dışa aktarma kapsamı</translation>
        </message>
        <message id="kAllEvents">
            <source>Wszystkie zdarzenia</source>
            <extracomment>All events</extracomment>
            <translation>Tüm olaylar</translation>
        </message>
        <message id="kNewEvents">
            <source>Nowe zdarzenia</source>
            <extracomment>New events</extracomment>
            <translation>Yeni olaylar</translation>
        </message>
        <message id="kEveryDay">
            <source>Codziennie</source>
            <extracomment>Everyday</extracomment>
            <translation>Her gün</translation>
        </message>
        <message id="kDayOfWeek">
            <source>Dzień tygodnia</source>
            <extracomment>Day of the week</extracomment>
            <translation>Haftanın günü</translation>
        </message>
        <message id="kEveryMonth">
            <source>Każdego miesiąca :</source>
            <extracomment>Every month:</extracomment>
            <translation>Her ay :</translation>
        </message>
        <message id="kAtTime">
            <source>O godzinie:</source>
            <extracomment>At:</extracomment>
            <translation>Saat:</translation>
        </message>
        <message id="kInterval">
            <source>Interwał [gg]:</source>
            <extracomment>Interval [hh]:</extracomment>
            <translation>Aralık [ss]:</translation>
        </message>
        <message id="kInfoInputDefinition">
            <source>Definicja zdarzeń z wejść informacyjnych</source>
            <extracomment>Definition of events from information inputs </extracomment>
            <translation>Bilgi girişlerinden gelen olayların tanımı</translation>
        </message>
        <message id="kInformationN">
            <source>Informacja %d</source>
            <extracomment>Information %d</extracomment>
            <translation>Bilgi %d</translation>
        </message>
        <message id="kSaveOnlyChanges">
            <source>Zapisz tylko zmiany</source>
            <extracomment>Save only changes</extracomment>
            <translation>Yalnızca değişiklikleri kaydet</translation>
        </message>
        <message id="kUsersSync">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Kullanıcı senkronizasyonu</translation>
        </message>
        <message id="kTimePattern">
            <source>Wzorzec czasu (PC-&gt;Vorta-C2)</source>
            <extracomment>Time pattern (PC-&gt;Vorta-C2)</extracomment>
            <translation>Saat referansı (PC-&gt;Vorta-C2)</translation>
        </message>
        <message id="kUniqueLedger">
            <source>Unikalny nr księgowy</source>
            <extracomment>Unique ledger number</extracomment>
            <translation>Benzersiz sicil no.</translation>
        </message>
        <message id="kClearHistory">
            <source>Kasuj historię otwartych plików konfiguracyjnych</source>
            <extracomment>Cancel the history of opened configuration files</extracomment>
            <translation>Açılan yapılandırma dosyaları geçmişini sil</translation>
        </message>
        <message id="kApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Uygula</translation>
        </message>
        <message id="kAvailableLanguages">
            <source>Dostępne wersje językowe</source>
            <extracomment>Available language versions</extracomment>
            <translation>Kullanılabilir dil sürümleri</translation>
        </message>
        <message id="kIncorrectValue">
            <source>Niepoprawna wartość!</source>
            <extracomment>Incorrect value!</extracomment>
            <translation>Hatalı değer!</translation>
        </message>
        <message id="kChooseFolder">
            <source>Dokonaj wyboru katalogu:</source>
            <extracomment>Choose a folder:</extracomment>
            <translation>Bir klasör seçin:</translation>
        </message>
        <message id="kAskCreateFolder">
            <source>Podany katalog nie istnieje. Czy utworzyć katalog?</source>
            <extracomment>Folder does not exist. Create folder?</extracomment>
            <translation>Belirtilen klasör yok. Klasör oluşturulsun mu?</translation>
        </message>
        <message id="kEnterValidId">
            <source>Wpisz prawidłowy identyfikator systemu!</source>
            <extracomment>Enter valid system identifier!</extracomment>
            <translation>Geçerli bir sistem tanımlayıcısı girin!</translation>
        </message>
        <message id="kAskChangeId">
            <source>Uwaga! Brak łączności z niektórymi modułami.Zmiana identyfikatora teraz spowoduje konieczność rejestracji modułów po ponownym uzyskaniu połączenia.Czy zmienić identyfikator?</source>
            <extracomment>Warning! Some modules cannot be reached.
Changing the identifier now will require registering those modules once the connection is back.
Change the identifier?</extracomment>
            <translation>Dikkat! Bazı modüllerle bağlantı yok.
Tanımlayıcının şimdi değiştirilmesi, bağlantı geri geldiğinde bu modüllerin kaydedilmesini gerektirecek.
Tanımlayıcı değiştirilsin mi?</translation>
        </message>
        <message id="kIdNotChanged">
            <source>Identyfikator nie został zmieniony</source>
            <extracomment>Identifier not changed</extracomment>
            <translation>Tanımlayıcı değiştirilmedi</translation>
        </message>
        <message id="kLoadingData">
            <source>Trwa ładowanie danych ...</source>
            <extracomment>Loading data ...</extracomment>
            <translation>Veriler yükleniyor ...</translation>
        </message>
        <message id="kMonday">
            <source>Poniedziałek</source>
            <extracomment>Monday</extracomment>
            <translation>Pazartesi</translation>
        </message>
        <message id="kTuesday">
            <source>Wtorek</source>
            <extracomment>Tuesday</extracomment>
            <translation>Salı</translation>
        </message>
        <message id="kWednesday">
            <source>Środa</source>
            <extracomment>Wednesday</extracomment>
            <translation>Çarşamba</translation>
        </message>
        <message id="kThursday">
            <source>Czwartek</source>
            <extracomment>Thursday</extracomment>
            <translation>Perşembe</translation>
        </message>
        <message id="kFriday">
            <source>Piątek</source>
            <extracomment>Friday</extracomment>
            <translation>Cuma</translation>
        </message>
        <message id="kSaturday">
            <source>Sobota</source>
            <extracomment>Saturday</extracomment>
            <translation>Cumartesi</translation>
        </message>
        <message id="kSunday">
            <source>Niedziela</source>
            <extracomment>Sunday</extracomment>
            <translation>Pazar</translation>
        </message>
        <message id="kColoursTitle">
            <source>Ustawienie kolorów zdarzeń</source>
            <extracomment>Setting event colours</extracomment>
            <translation>Olay renklerinin ayarı</translation>
        </message>
        <message id="kEventType">
            <source>Typ zdarzeń: </source>
            <extracomment>Event type: </extracomment>
            <translation>Olay türü: </translation>
        </message>
        <message id="kUseColours">
            <source>Użyj kolorów zdarzeń</source>
            <extracomment>Colours using for events</extracomment>
            <translation>Olay renklerini kullan</translation>
        </message>
        <message id="kColourGlobalBg">
            <source>Kolor tła listy zdarzeń globalnych</source>
            <extracomment>Background colour of global events list</extracomment>
            <translation>Genel olay listesinin arka plan rengi</translation>
        </message>
        <message id="kColourModuleBg">
            <source>Kolor tła listy zdarzeń z wybranego modułu</source>
            <extracomment>Background colour of selected module events list</extracomment>
            <translation>Seçilen modülün olay listesinin arka plan rengi</translation>
        </message>
        <message id="kColourAlarms">
            <source>Alarmowe</source>
            <extracomment>Alarms</extracomment>
            <translation>Alarm</translation>
        </message>
        <message id="kColourGranted">
            <source>Udzielenie dostępu</source>
            <extracomment>Access granted</extracomment>
            <translation>Erişim verildi</translation>
        </message>
        <message id="kColourDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Erişim reddedildi</translation>
        </message>
        <message id="kColourSystem">
            <source>Systemowe</source>
            <extracomment>System</extracomment>
            <translation>Sistem</translation>
        </message>
        <message id="kColourTampers">
            <source>Sabotaże</source>
            <extracomment>Tampers</extracomment>
            <translation>Sabotajlar</translation>
        </message>
        <message id="kColourModuleParams">
            <source>Modyfikacja parametrów modułu</source>
            <extracomment>Modify module parameters</extracomment>
            <translation>Modül parametrelerinin değişikliği</translation>
        </message>
        <message id="kColourUserParams">
            <source>Modyfikacja parametrów użytkownika</source>
            <extracomment>Modify user parameters</extracomment>
            <translation>Kullanıcı parametrelerinin değişikliği</translation>
        </message>
        <message id="kColourProgram">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Program olayları</translation>
        </message>
        <message id="kNewConfigTitle">
            <source>Nowy plik konfiguracyjny</source>
            <extracomment>New configuration file</extracomment>
            <translation>Yeni yapılandırma dosyası</translation>
        </message>
        <message id="kSystemName">
            <source>Nazwa systemu</source>
            <extracomment>System name</extracomment>
            <translation>Sistem adı</translation>
        </message>
        <message id="kSystemDescription">
            <source>Opis systemu</source>
            <extracomment>System description</extracomment>
            <translation>Sistem açıklaması</translation>
        </message>
        <message id="kNewModules">
            <source>Nowe moduły</source>
            <extracomment>New modules</extracomment>
            <translation>Yeni modüller</translation>
        </message>
        <message id="kFind">
            <source>Wyszukaj</source>
            <extracomment>Find</extracomment>
            <translation>Ara</translation>
        </message>
        <message id="kAskReplaceFile">
            <source>Plik z danymi o tej nazwie już istnieje!</source>
            <extracomment>A data file of this name already exists!</extracomment>
            <translation>Bu adda bir veri dosyası zaten var!</translation>
        </message>
        <message id="kAskReplaceFile2">
            <source>Czy zastąpić plik konfiguracyjny?</source>
            <extracomment>Replace the configuration file?</extracomment>
            <translation>Yapılandırma dosyası değiştirilsin mi?</translation>
        </message>
        <message id="kStop">
            <source>Stop</source>
            <extracomment>Stop</extracomment>
            <translation>Durdur</translation>
        </message>
        <message id="kBusTitle">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>İletişim</translation>
        </message>
        <message id="kQuality">
            <source>Jakość łączności [%]</source>
            <extracomment>Communication quality [%]</extracomment>
            <translation>İletişim kalitesi [%]</translation>
        </message>
        <message id="kErrors">
            <source>Ilość błędów</source>
            <extracomment>Errors amount</extracomment>
            <translation>Hata sayısı</translation>
        </message>
        <message id="kClear">
            <source>Kasuj</source>
            <extracomment>Clear</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kSystemIdentifierJob">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Sistem tanımlayıcısı</translation>
        </message>
        <message id="kDataComparison">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Veri karşılaştırması</translation>
        </message>
        <message id="kFileSaveFailed">
            <source>Nie udało się zapisać pliku %s</source>
            <extracomment>Could not save the file %s</extracomment>
            <translation>%s dosyası kaydedilemedi</translation>
        </message>
        <message id="kFileOpenFailed">
            <source>Nie można otworzyć pliku %s</source>
            <extracomment>Cannot open the file %s</extracomment>
            <translation>%s dosyası açılamıyor</translation>
        </message>
        <message id="kAccessFileFailed">
            <source>Nie udało się zapisać pliku dostępu do programu</source>
            <extracomment>Could not save the program access file</extracomment>
            <translation>Program erişim dosyası kaydedilemedi</translation>
        </message>
        <message id="kNoConverterPorts">
            <source>Brak portów</source>
            <extracomment>No ports</extracomment>
            <translation>Port yok</translation>
        </message>
        <message id="kLinkClosedByIdentifier">
            <source>Połączenie z modułami zostało zamknięte: identyfikator systemu &quot;%s&quot; nie zaczyna się od czterech liter lub cyfr. Wpisz prawidłowy identyfikator systemu w ustawieniach (zakładka Komunikacja).</source>
            <extracomment>The connection with the modules was closed: the system identifier &quot;%s&quot; does not start with four letters or digits. Enter a valid system identifier in the settings (Communication page).</extracomment>
            <translation>Modüllerle bağlantı kapatıldı: &quot;%s&quot; sistem tanımlayıcısı dört harf veya rakamla başlamıyor. Ayarlarda (İletişim sekmesi) geçerli bir sistem tanımlayıcısı girin.</translation>
        </message>
        <message id="kConfigOpenElsewhere">
            <source>Plik %s jest otwarty w programie %s (proces %s).</source>
            <extracomment>The file %s is open in the program %s (process %s).</extracomment>
            <translation>%s dosyası %s programında açık (işlem %s).</translation>
        </message>
        <message id="kConfigSavedElsewhere">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %s).</source>
            <extracomment>The file %s is being saved by the program %s (process %s).</extracomment>
            <translation>%s dosyası şu anda %s programı tarafından kaydediliyor (işlem %s).</translation>
        </message>
        <message id="kConfigLockedUnknown">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>%s dosyası şu anda başka bir program tarafından kaydediliyor.</translation>
        </message>
        <message id="kFieldCharacterUnfit">
            <source>%s: znaku &quot;%s&quot; nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej Windows-1250)</source>
            <extracomment>%s: the character &quot;%s&quot; cannot be saved in the configuration file (only characters of code page Windows-1250)</extracomment>
            <translation>%s: &quot;%s&quot; karakteri yapılandırma dosyasına kaydedilemez (yalnızca Windows-1250 kod sayfasının karakterleri)</translation>
        </message>
        <message id="kFieldTooLong">
            <source>%s: tekst dłuższy niż %d znaków</source>
            <extracomment>%s: text longer than %d characters</extracomment>
            <translation>%s: metin %d karakterden uzun</translation>
        </message>
        <message id="kBackupNotMade">
            <source>Plik %s zapisano, ale kopii zapasowej nie udało się utworzyć w %s (%s).</source>
            <extracomment>The file %s was saved, but its backup copy could not be made in %s (%s).</extracomment>
            <translation>%s dosyası kaydedildi, ancak yedek kopyası %s içinde oluşturulamadı (%s).</translation>
        </message>
        <message id="kFileSavedLead">
            <source>Zapisano do pliku:</source>
            <extracomment>Saved to file:</extracomment>
            <translation>Dosyaya kaydedildi:</translation>
        </message>
        <message id="kOpenFolderAsk">
            <source>Czy otworzyć folder z plikiem?</source>
            <extracomment>Open the folder with the file?</extracomment>
            <translation>Dosyanın bulunduğu klasör açılsın mı?</translation>
        </message>
        <message id="kOpenFolderFailed">
            <source>Nie udało się otworzyć folderu %s.</source>
            <extracomment>The folder %s could not be opened.</extracomment>
            <translation>%s klasörü açılamadı.</translation>
        </message>
    </context>
    <context>
        <name>link</name>
        <message id="kConverterName">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>USB &lt;--&gt; RS485 dönüştürücü</translation>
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
            <translation>Port açma hatası </translation>
        </message>
        <message id="kScanTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Geçiş kontrol modüllerinin aranması</translation>
        </message>
        <message id="kScanCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Bulunan modül sayısı:</translation>
        </message>
        <message id="kScanPortLost">
            <source>Port %s zamknął się w trakcie wyszukiwania (przy adresie %d).</source>
            <extracomment>The port %s closed during the search (at address %d).</extracomment>
            <translation>%s portu arama sırasında kapandı (%d adresinde).</translation>
        </message>
        <message id="kPortNotChosen">
            <source>Nie wybrano portu.</source>
            <extracomment>No port chosen.</extracomment>
            <translation>Port seçilmedi.</translation>
        </message>
        <message id="kPortNoAlias">
            <source>Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy.</source>
            <extracomment>The name %s points to no device; &quot;vorta ports&quot; shows the ports of this computer and their names.</extracomment>
            <translation>%s adı hiçbir cihazı göstermiyor; &quot;vorta ports&quot; bu bilgisayarın portlarını ve adlarını gösterir.</translation>
        </message>
        <message id="kPortNoDevice">
            <source>Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty.</source>
            <extracomment>The device %s does not exist: check that the converter is connected; &quot;vorta ports&quot; shows the ports.</extracomment>
            <translation>%s cihazı yok: dönüştürücünün bağlı olduğunu kontrol edin; &quot;vorta ports&quot; portları gösterir.</translation>
        </message>
        <message id="kPortJoinGroup">
            <source>Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie.</source>
            <extracomment>No permission for the device %s: the device belongs to the group %s; add yourself with `sudo usermod -aG %s $USER` and log in again.</extracomment>
            <translation>%s cihazı için izin yok: cihaz %s grubuna ait; kendinizi `sudo usermod -aG %s $USER` komutuyla ekleyin ve yeniden oturum açın.</translation>
        </message>
        <message id="kPortNoPermission">
            <source>Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev programu (70-vortalight.rules) i podłącz konwerter ponownie.</source>
            <extracomment>No permission for the device %s, and its group %s cannot open it either; install the program's udev rule (70-vortalight.rules) and connect the converter again.</extracomment>
            <translation>%s cihazı için izin yok ve %s grubu da onu açamıyor; programın udev kuralını (70-vortalight.rules) kurun ve dönüştürücüyü yeniden bağlayın.</translation>
        </message>
        <message id="kPortBusyBy">
            <source>Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with the program %s (PID %d); close that program and try again.</extracomment>
            <translation>%s cihazı %s programı tarafından kullanılıyor (PID %d); o programı kapatıp yeniden deneyin.</translation>
        </message>
        <message id="kPortBusy">
            <source>Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with another program; close it and try again.</extracomment>
            <translation>%s cihazı başka bir program tarafından kullanılıyor; onu kapatıp yeniden deneyin.</translation>
        </message>
        <message id="kPortNotSerial">
            <source>%s nie jest portem szeregowym.</source>
            <extracomment>%s is not a serial port.</extracomment>
            <translation>%s bir seri port değil.</translation>
        </message>
        <message id="kPortOpenFailed">
            <source>Urządzenie %s nie daje się otworzyć: %s.</source>
            <extracomment>The device %s cannot be opened: %s.</extracomment>
            <translation>%s cihazı açılamıyor: %s.</translation>
        </message>
    </context>
    <context>
        <name>controller</name>
        <message id="kModuleOfAddress">
            <source>Moduł o adresie %s</source>
            <extracomment>Module of address %s</extracomment>
            <translation>Adres %s modülü</translation>
        </message>
        <message id="kModuleDescription">
            <source>Opis modułu kontrolera przejścia</source>
            <extracomment>Door controller module description</extracomment>
            <translation>Geçiş kontrol modülü</translation>
        </message>
        <message id="kNotSupportedModules">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Bu program bu modülleri desteklemiyor.
Daha yeni bir sürüm kurmalısınız!</translation>
        </message>
        <message id="kUpdateFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Modüllerin yazılımını %s veya daha yeni bir sürüme güncelleyin!</translation>
        </message>
        <message id="kOmitted">
            <source>Pominięto</source>
            <extracomment>Ommited</extracomment>
            <translation>Atlandı</translation>
        </message>
        <message id="kDataEditMode">
            <source>Tryb edycji danych</source>
            <extracomment>Data edit mode</extracomment>
            <translation>Veri düzenleme modu</translation>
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
            <translation>Modülün yazılımı (%s) bu işlem için çok eski; %s veya daha yeni bir sürüme güncelleyin</translation>
        </message>
    </context>
    <context>
        <name>structure</name>
        <message id="kJobReadOptions">
            <source>Odczyt opcji </source>
            <extracomment>Option readout</extracomment>
            <translation>Seçeneklerin okunması </translation>
        </message>
        <message id="kJobReadSchedules">
            <source>Odczyt harmonogramów</source>
            <extracomment>Schedules readout</extracomment>
            <translation>Planların okunması</translation>
        </message>
        <message id="kJobReadUsers">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Kullanıcıların okunması</translation>
        </message>
        <message id="kJobReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Tüm verilerin okunması</translation>
        </message>
        <message id="kJobReadStart">
            <source>Rozpoczęcie odczytu danych</source>
            <extracomment>Start of data readout</extracomment>
            <translation>Veri okuma başladı</translation>
        </message>
        <message id="kJobReadEnd">
            <source>Zakończenie odczytu danych.</source>
            <extracomment>End of data readout</extracomment>
            <translation>Veri okuma bitti.</translation>
        </message>
        <message id="kJobWriteOptions">
            <source>Zapis opcji </source>
            <extracomment>Option saving</extracomment>
            <translation>Seçeneklerin yazılması </translation>
        </message>
        <message id="kJobWriteSchedules">
            <source>Zapis harmonogramów</source>
            <extracomment>Writing schedules</extracomment>
            <translation>Planların yazılması</translation>
        </message>
        <message id="kJobWriteUsers">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Kullanıcıların yazılması</translation>
        </message>
        <message id="kJobWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Tüm verilerin yazılması</translation>
        </message>
        <message id="kJobSynchronise">
            <source>Synchronizacja danych</source>
            <extracomment>Data synchronization</extracomment>
            <translation>Veri senkronizasyonu</translation>
        </message>
        <message id="kJobWriteStart">
            <source>Rozpoczęcie zapisu danych</source>
            <extracomment>Start of data saving</extracomment>
            <translation>Veri yazma başladı</translation>
        </message>
        <message id="kJobWriteEnd">
            <source>Zakończenie zapisu danych.</source>
            <extracomment>End of data saving</extracomment>
            <translation>Veri yazma bitti.</translation>
        </message>
        <message id="kJobSchedulesWord">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Planlar</translation>
        </message>
        <message id="kJobRegisterAll">
            <source>Rejestracja wszystkich modułów</source>
            <extracomment>All modules registering</extracomment>
            <translation>Tüm modüllerin kaydı</translation>
        </message>
        <message id="kOutcomeWritten">
            <source>zapisano</source>
            <extracomment>written</extracomment>
            <translation>yazıldı</translation>
        </message>
        <message id="kOutcomeRead">
            <source>odczytano</source>
            <extracomment>read</extracomment>
            <translation>okundu</translation>
        </message>
        <message id="kOutcomeNothingToSave">
            <source>brak zmian do zapisania</source>
            <extracomment>no changes to write</extracomment>
            <translation>yazılacak değişiklik yok</translation>
        </message>
        <message id="kOutcomeAlreadyRegistered">
            <source>już zarejestrowany</source>
            <extracomment>already registered</extracomment>
            <translation>zaten kayıtlı</translation>
        </message>
        <message id="kOutcomeInStep">
            <source>zgodny z programem</source>
            <extracomment>in step with the program</extracomment>
            <translation>programla uyumlu</translation>
        </message>
        <message id="kOutcomeSkipped">
            <source>pominięty</source>
            <extracomment>skipped</extracomment>
            <translation>atlandı</translation>
        </message>
        <message id="kOutcomeNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>kayıtlı değil</translation>
        </message>
        <message id="kOutcomeNoAnswer">
            <source>brak odpowiedzi</source>
            <extracomment>no answer</extracomment>
            <translation>yanıt yok</translation>
        </message>
        <message id="kOutcomeEditMode">
            <source>w trybie edycji danych</source>
            <extracomment>in data edit mode</extracomment>
            <translation>veri düzenleme modunda</translation>
        </message>
        <message id="kOutcomeFailed">
            <source>błąd transmisji</source>
            <extracomment>transmission error</extracomment>
            <translation>iletim hatası</translation>
        </message>
        <message id="kOutcomeInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>kesildi</translation>
        </message>
        <message id="kOutcomeFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>modül yazılımı çok eski</translation>
        </message>
        <message id="kJobRegisterOne">
            <source>Rejestracja modułu %s</source>
            <extracomment>Registering module %s</extracomment>
            <translation>%s modülünün kaydı</translation>
        </message>
        <message id="kJobRegisterStart">
            <source>Rozpoczęcie procedury rejestracji modułów</source>
            <extracomment>Start of modules registering procedure</extracomment>
            <translation>Modül kayıt işlemi başladı</translation>
        </message>
        <message id="kJobRegisterEnd">
            <source>Zakończenie procedury rejestracji modułów</source>
            <extracomment>End of module registration procedure</extracomment>
            <translation>Modül kayıt işlemi bitti</translation>
        </message>
        <message id="kJobNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Modül kayıtlı değil</translation>
        </message>
        <message id="kJobNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Modülle iletişim yok</translation>
        </message>
        <message id="kJobWriteError">
            <source>Błąd zapisu danych do modułu</source>
            <extracomment>Error during uploading to module</extracomment>
            <translation>Verilerin modüle yazılmasında hata</translation>
        </message>
        <message id="kJobNothingToWrite">
            <source>Nie ma nic do zapisu</source>
            <extracomment>Nothing to save</extracomment>
            <translation>Kaydedilecek bir şey yok</translation>
        </message>
        <message id="kJobInterrupted">
            <source>Proces przerwany przez użytkownika</source>
            <extracomment>Operation terminated by user</extracomment>
            <translation>İşlem kullanıcı tarafından kesildi</translation>
        </message>
        <message id="kCatOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Çıkışlar</translation>
        </message>
        <message id="kCatInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Girişler</translation>
        </message>
        <message id="kCatDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Geçiş</translation>
        </message>
        <message id="kCatOptions">
            <source>Opcje</source>
            <extracomment>Options</extracomment>
            <translation>Seçenekler</translation>
        </message>
        <message id="kCatLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kCatKeypad">
            <source>Sposób dostępu z terminala</source>
            <extracomment>Access method from keypad</extracomment>
            <translation>Terminalden erişim yöntemi</translation>
        </message>
        <message id="kCatDst">
            <source>Czas letni/zimowy:</source>
            <extracomment>Summer time (DST):</extracomment>
            <translation>Yaz/kış saati:</translation>
        </message>
        <message id="kCatTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>İletim biçimi</translation>
        </message>
        <message id="kRowDaily">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Günlük pl. </translation>
        </message>
        <message id="kRowWeekly">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Haft. pl. </translation>
        </message>
        <message id="kRowException">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>İstisna</translation>
        </message>
        <message id="kCompareTitle">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Veri karşılaştırması</translation>
        </message>
        <message id="kLackOfSync">
            <source>Brak synchronizacji danych!</source>
            <extracomment>Lack of data synchronization!</extracomment>
            <translation>Veri senkronizasyonu yok!</translation>
        </message>
        <message id="kOutOfStepHint">
            <source>Dane tych modułów różnią się od danych programu: „Komparacja” porównuje je. Zdarzenia są pobierane bez przerwy.</source>
            <extracomment>The data of these modules differ from the program's: &quot;Comparison&quot; compares them. Events are fetched without a break.</extracomment>
            <translation>Bu modüllerin verileri programdakilerden farklı: &quot;Karşılaştırma&quot; bunları karşılaştırır. Olaylar kesintisiz alınır.</translation>
        </message>
        <message id="kUserConflictRow">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Kull.    %00000.5d</translation>
        </message>
        <message id="kProgressAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Kes</translation>
        </message>
        <message id="kProgressTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>İzleme</translation>
        </message>
        <message id="kProgressColModule">
            <source>Moduł</source>
            <extracomment>Module</extracomment>
            <translation>Modül</translation>
        </message>
        <message id="kProgressColState">
            <source>Stan procesu</source>
            <extracomment>Process state</extracomment>
            <translation>İşlem durumu</translation>
        </message>
        <message id="kProgressOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Tamam</translation>
        </message>
        <message id="kAutoAccept">
            <source>Automatycznie akceptuj</source>
            <extracomment>Accept automatically</extracomment>
            <translation>Otomatik kabul et</translation>
        </message>
        <message id="kAutoPresence">
            <source>Obecność w kontrolerze</source>
            <extracomment>Presence in controller</extracomment>
            <translation>Kontrol cihazında mevcut</translation>
        </message>
        <message id="kAutoCard">
            <source>Kartę/pastylkę</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Kart/iButton</translation>
        </message>
        <message id="kAutoCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Kod</translation>
        </message>
        <message id="kNoneChosen">
            <source>Nie wybrano żadnej opcji</source>
            <extracomment>No any selected  options</extracomment>
            <translation>Hiçbir seçenek seçilmedi</translation>
        </message>
        <message id="kSearchTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Geçiş kontrol modüllerinin aranması</translation>
        </message>
        <message id="kSearchFoundCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Bulunan modül sayısı:</translation>
        </message>
        <message id="kSearchAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Kes</translation>
        </message>
        <message id="kSearchCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kSearchSummary">
            <source>Znaleziono modułów: %d (nowe: %d, z tego systemu: %d, obce: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, of this system: %d, foreign: %d); not answering: %d.</extracomment>
            <translation>Bulunan modüller: %d (yeni: %d, bu sistemden: %d, yabancı: %d); yanıt vermeyen: %d.</translation>
        </message>
        <message id="kSearchSummaryNoSystem">
            <source>Znaleziono modułów: %d (nowe: %d, zarejestrowane w systemie: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, registered in the system: %d); not answering: %d.</extracomment>
            <translation>Bulunan modüller: %d (yeni: %d, sistemde kayıtlı: %d); yanıt vermeyen: %d.</translation>
        </message>
        <message id="kStructTitle">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Modül listesi</translation>
        </message>
        <message id="kStructColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>No.</translation>
        </message>
        <message id="kStructColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Adres</translation>
        </message>
        <message id="kStructColName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Modül adı</translation>
        </message>
        <message id="kStructHintNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Modülle iletişim yok</translation>
        </message>
        <message id="kStructHintNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Modül kayıtlı değil</translation>
        </message>
        <message id="kStructHintDifferentData">
            <source>Różne dane</source>
            <extracomment>Different data</extracomment>
            <translation>Farklı veriler</translation>
        </message>
        <message id="kStructHintPcOptions">
            <source>Zmieniono opcje w programie</source>
            <extracomment>Options have been changed in program</extracomment>
            <translation>Programda seçenekler değiştirildi</translation>
        </message>
        <message id="kStructModuleTime">
            <source>Czas modułu</source>
            <extracomment>Module time</extracomment>
            <translation>Modül saati</translation>
        </message>
        <message id="kStructInvalidAddress">
            <source>Niepoprawny adres urządzenia</source>
            <extracomment>Invalid device address</extracomment>
            <translation>Hatalı cihaz adresi</translation>
        </message>
        <message id="kStructAddressTaken">
            <source>Urządzenie o podanym adresie już istnieje</source>
            <extracomment>Device with specified address already exist</extracomment>
            <translation>Belirtilen adreste bir cihaz zaten var</translation>
        </message>
        <message id="kStructAskRemove">
            <source>Czy chcesz usunąć urządzenie?</source>
            <extracomment>Do you want to remove device?</extracomment>
            <translation>Cihazı silmek istiyor musunuz?</translation>
        </message>
        <message id="kStructAskRead">
            <source>Czy odczytać opcje z modułu?</source>
            <extracomment>Read options from modules?</extracomment>
            <translation>Seçenekler modülden okunsun mu?</translation>
        </message>
        <message id="kStructPortError">
            <source>Błąd otwarcia portu </source>
            <extracomment>Port opening error </extracomment>
            <translation>Port açma hatası </translation>
        </message>
        <message id="kStructAskAddress">
            <source>Podaj adres dla nowego urządzenia</source>
            <extracomment>Enter address for new device</extracomment>
            <translation>Yeni cihazın adresini girin</translation>
        </message>
        <message id="kStructHintPcSchedules">
            <source>Zmieniono harmonogramy w programie</source>
            <extracomment>Schedules have been modyfied in program</extracomment>
            <translation>Programda planlar değiştirildi</translation>
        </message>
        <message id="kStructHintPcUsers">
            <source>Zmieniono dane użytkowników w programie</source>
            <extracomment>Users data have been modyfied in program</extracomment>
            <translation>Programda kullanıcı verileri değiştirildi</translation>
        </message>
        <message id="kStructHintModuleOptions">
            <source>Zmieniono opcje modułu</source>
            <extracomment>Module options changed</extracomment>
            <translation>Modül seçenekleri değiştirildi</translation>
        </message>
        <message id="kStructHintModuleUsers">
            <source>Zmieniono dane użytkowników modułu</source>
            <extracomment>The module's user data were changed</extracomment>
            <translation>Modülün kullanıcı verileri değiştirildi</translation>
        </message>
        <message id="kStructHintLastConnection">
            <source>Ostanie połączenie</source>
            <extracomment>Last connection</extracomment>
            <translation>Son bağlantı</translation>
        </message>
        <message id="kStructAskWrite">
            <source>Czy zapisać opcje do modułu?</source>
            <extracomment>Save options to modules?</extracomment>
            <translation>Seçenekler modüle kaydedilsin mi?</translation>
        </message>
        <message id="kActAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ekle</translation>
        </message>
        <message id="kActAddHint">
            <source>Dodanie nowego modułu</source>
            <extracomment>Add a new module</extracomment>
            <translation>Yeni modül ekle</translation>
        </message>
        <message id="kActRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kActReadHint">
            <source>Odczyt opcji z wybranego modułu</source>
            <extracomment>Read the options of the selected module</extracomment>
            <translation>Seçilen modülün seçeneklerini oku</translation>
        </message>
        <message id="kActWriteHint">
            <source>Zapis opcji do wybranego modułu</source>
            <extracomment>Write the options to the selected module</extracomment>
            <translation>Seçenekleri seçilen modüle yaz</translation>
        </message>
        <message id="kActCopy">
            <source>Kopiuj moduł</source>
            <extracomment>Copy module</extracomment>
            <translation>Modülü kopyala</translation>
        </message>
        <message id="kActRegister">
            <source>Rejestruj moduł</source>
            <extracomment>Register module</extracomment>
            <translation>Modülü kaydet</translation>
        </message>
        <message id="kActRegisterAll">
            <source>Rejestruj wszystkie moduły</source>
            <extracomment>Register all modules</extracomment>
            <translation>Tüm modülleri kaydet</translation>
        </message>
        <message id="kActSearchHint">
            <source>Szukanie nowych modułów kontroli dostępu</source>
            <extracomment>Search for new access control modules</extracomment>
            <translation>Yeni erişim kontrol modüllerini ara</translation>
        </message>
        <message id="kActSetClock">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Saati ayarla</translation>
        </message>
        <message id="kActSetClockHint">
            <source>Przesłanie do modułu czasu z programu</source>
            <extracomment>Send the program's time to the module</extracomment>
            <translation>Programın saatini modüle gönder</translation>
        </message>
        <message id="kActUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Kilidi aç</translation>
        </message>
        <message id="kActControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Kontrol et</translation>
        </message>
        <message id="kActDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Varsayılan</translation>
        </message>
        <message id="kActDefaultsHint">
            <source>Ustawienie wartości domyślnych</source>
            <extracomment>Set the default values</extracomment>
            <translation>Varsayılan değerleri ayarla</translation>
        </message>
        <message id="kActEventsHint">
            <source>Zdarzenia z wybranego modułu</source>
            <extracomment>Events of the selected module</extracomment>
            <translation>Seçilen modülün olayları</translation>
        </message>
        <message id="kActModuleStateHint">
            <source>Stany alarmowe</source>
            <extracomment>Alarm states</extracomment>
            <translation>Alarm durumları</translation>
        </message>
        <message id="kActComparison">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Karşılaştırma</translation>
        </message>
        <message id="kCopyFrom">
            <source>Kopiowanie parametrów z urządzenia %s do:</source>
            <extracomment>Copy parameters from device %s to:</extracomment>
            <translation>Parametreleri %s cihazından şuraya kopyala:</translation>
        </message>
        <message id="kCopyAskExisting">
            <source>Urządzenie o podanym adresie już istniejeCzy zmienić parametry tego urządzenia?</source>
            <extracomment>A device with this address already exists
Change the parameters of that device?</extracomment>
            <translation>Belirtilen adreste bir cihaz zaten var
Bu cihazın parametreleri değiştirilsin mi?</translation>
        </message>
        <message id="kRegAskFactory">
            <source>Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.Czy dodać go do systemu?</source>
            <extracomment>An access controller module with factory settings was found.
Add it to the system?</extracomment>
            <translation>Fabrika ayarlarında bir geçiş kontrol modülü bulundu.
Sisteme eklensin mi?</translation>
        </message>
        <message id="kRegAskForeign">
            <source>Wykryty moduł należy do innej konfiguracji.Czy ustawić wartości domyślne i dodać go do obecnej struktury?Ustawienie wartości domyślnych spowoduje utratę danych zapisanych w module.</source>
            <extracomment>The module found belongs to another configuration.
Set the default values and add it to the present structure?
Setting the default values will erase the data stored in the module.</extracomment>
            <translation>Bulunan modül başka bir yapılandırmaya ait.
Varsayılan değerler ayarlanıp mevcut yapıya eklensin mi?
Varsayılan değerlerin ayarlanması modülde kayıtlı verileri silecektir.</translation>
        </message>
        <message id="kRegAskSerialDiffers">
            <source>Moduł o takim adresie jest już zarejestrowany!Jeśli chcesz zastąpić zainstalowany już moduł wykrytym urządzeniem muszą w nim zostać ustawione wartości domyślne.Czy ustawić wartości domyślne i dodać wykryty moduł?</source>
            <extracomment>A module with this address is already registered!
To replace the installed module with the device found, 
the default values must be set in it.
Set the default values and add the module found?</extracomment>
            <translation>Bu adreste bir modül zaten kayıtlı!
Kurulu modülü bulunan cihazla değiştirmek için 
bu cihazda varsayılan değerler ayarlanmalıdır.
Varsayılan değerler ayarlanıp bulunan modül eklensin mi?</translation>
        </message>
        <message id="kRegAskNotRegistered">
            <source>Ten moduł nie jest jeszcze zarejestrowanyCzy dokonać jego rejestracji?</source>
            <extracomment>This module is not registered yet
Register it?</extracomment>
            <translation>Bu modül henüz kayıtlı değil
Kaydedilsin mi?</translation>
        </message>
        <message id="kAskDefaults">
            <source>Czy chcesz ustawić parametry domyślne?</source>
            <extracomment>Do you want to set default parameters?</extracomment>
            <translation>Varsayılan parametreleri ayarlamak istiyor musunuz?</translation>
        </message>
        <message id="kRegAllWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>Başka bir sistem tanımlayıcısına sahip modüllerde tüm veriler silinecek.
Fabrika ayarları geri yüklenecek.</translation>
        </message>
        <message id="kRegAllAsk">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Tüm modüller kaydedilsin mi?</translation>
        </message>
        <message id="kDoorAskOff">
            <source>Czy na pewno wyłączyć odblokowanie przejścia?</source>
            <extracomment>End the door unblocking?</extracomment>
            <translation>Geçiş kilidinin açık tutulması sonlandırılsın mı?</translation>
        </message>
        <message id="kDoorAskOn">
            <source>Czy na pewno włączyć odblokowanie przejścia?</source>
            <extracomment>Start the door unblocking?</extracomment>
            <translation>Geçiş kilidinin açık tutulması başlatılsın mı?</translation>
        </message>
        <message id="kFirmwareDiffers">
            <source>Różne wersje oprogramowania modułów!</source>
            <extracomment>Different versions of modules firmware</extracomment>
            <translation>Modüllerin yazılım sürümleri farklı!</translation>
        </message>
        <message id="kLoadingModules">
            <source>Trwa ładowanie danych</source>
            <extracomment>Loading data</extracomment>
            <translation>Veriler yükleniyor</translation>
        </message>
        <message id="kVoltage">
            <source>Napięcie %s V DC</source>
            <extracomment>Voltage %s V DC</extracomment>
            <translation>Gerilim %s V DC</translation>
        </message>
        <message id="kCardReader">
            <source>Czytnik kart</source>
            <extracomment>The card reader</extracomment>
            <translation>Kart okuyucu</translation>
        </message>
        <message id="kLastWriteDone">
            <source> %s wykonano zapis danych do modułu</source>
            <extracomment> %s data written in module</extracomment>
            <translation> %s modüle veri yazıldı</translation>
        </message>
        <message id="kLastReadDone">
            <source> %s wykonano odczyt danych z modułu</source>
            <extracomment> %s data read from module</extracomment>
            <translation> %s modülden veri okundu</translation>
        </message>
        <message id="kCmpOptionsPanel">
            <source>Porównanie opcji</source>
            <extracomment>Options comparison</extracomment>
            <translation>Seçeneklerin karşılaştırılması</translation>
        </message>
        <message id="kCmpSchedulesPanel">
            <source>Porównanie harmonogramów</source>
            <extracomment>Schedules comparison</extracomment>
            <translation>Planların karşılaştırılması</translation>
        </message>
        <message id="kCmpUsersPanel">
            <source>Porównanie danych użytkowników</source>
            <extracomment>Users data comparison</extracomment>
            <translation>Kullanıcı verilerinin karşılaştırılması</translation>
        </message>
        <message id="kCmpColProgram">
            <source>Dane programu</source>
            <extracomment>Program data</extracomment>
            <translation>Program verileri</translation>
        </message>
        <message id="kCmpColDiff">
            <source>&lt;&gt;</source>
            <extracomment>&lt;&gt;</extracomment>
            <translation>&lt;&gt;</translation>
        </message>
        <message id="kCmpColModule">
            <source>Dane modułu</source>
            <extracomment>Module data</extracomment>
            <translation>Modül verileri</translation>
        </message>
        <message id="kCmpDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Ayrıntılar</translation>
        </message>
        <message id="kCmpToProgram">
            <source>Do programu</source>
            <extracomment>To the program</extracomment>
            <translation>Programa</translation>
        </message>
        <message id="kCmpToModule">
            <source>Do modułu</source>
            <extracomment>To the module</extracomment>
            <translation>Modüle</translation>
        </message>
        <message id="kCmpAllToProgram">
            <source>Wszystkie do programu</source>
            <extracomment>All to the program</extracomment>
            <translation>Tümü programa</translation>
        </message>
        <message id="kCmpAllToModule">
            <source>Wszystkie do modułu</source>
            <extracomment>All to the module</extracomment>
            <translation>Tümü modüle</translation>
        </message>
        <message id="kNonSyncRefresh">
            <source>Odśwież</source>
            <extracomment>Refresh</extracomment>
            <translation>Yenile</translation>
        </message>
        <message id="kNonSyncCompare">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Karşılaştırma</translation>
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
            <translation>Başka bir sistem tanımlayıcısına sahip modüllerde tüm veriler silinecek.
Fabrika ayarları geri yüklenecek.</translation>
        </message>
        <message id="kRegisterModuleAsk">
            <source>Czy zarejestrować moduł %s?</source>
            <extracomment>Register module %s?</extracomment>
            <translation>%s modülü kaydedilsin mi?</translation>
        </message>
        <message id="kRegisterYes">
            <source>Tak</source>
            <extracomment>Yes</extracomment>
            <translation>Evet</translation>
        </message>
        <message id="kRegisterYesToAll">
            <source>Tak na wszystkie</source>
            <extracomment>Yes to all</extracomment>
            <translation>Tümüne evet</translation>
        </message>
        <message id="kRegisterSkip">
            <source>Pomiń</source>
            <extracomment>Skip</extracomment>
            <translation>Atla</translation>
        </message>
        <message id="kRegisterNo">
            <source>Nie</source>
            <extracomment>No</extracomment>
            <translation>Hayır</translation>
        </message>
        <message id="kRegisterAskAll">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Tüm modüller kaydedilsin mi?</translation>
        </message>
        <message id="kRegisterSkipped">
            <source>Pominięto rejestrację modułu</source>
            <extracomment>Module registration skipped</extracomment>
            <translation>Modül kaydı atlandı</translation>
        </message>
        <message id="kPanelTabGeneral">
            <source>Ogólne</source>
            <extracomment>General</extracomment>
            <translation>Genel</translation>
        </message>
        <message id="kPanelTabOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Çıkışlar</translation>
        </message>
        <message id="kPanelTabDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Geçiş</translation>
        </message>
        <message id="kPanelTabAdditional">
            <source>Dodatkowe</source>
            <extracomment>Additional</extracomment>
            <translation>Ek</translation>
        </message>
        <message id="kPanelTabLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kPanelTabSummer">
            <source>Czas letni</source>
            <extracomment>Summer time</extracomment>
            <translation>Yaz saati</translation>
        </message>
        <message id="kPanelDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Açıklama</translation>
        </message>
        <message id="kPanelInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Girişler</translation>
        </message>
        <message id="kPanelInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Giriş %d</translation>
        </message>
        <message id="kPanelNormallyOpen">
            <source>NO</source>
            <extracomment>NO</extracomment>
            <translation>NO</translation>
        </message>
        <message id="kPanelNormallyClosed">
            <source>NC</source>
            <extracomment>NC</extracomment>
            <translation>NC</translation>
        </message>
        <message id="kPanelSensitivity">
            <source>Czułość</source>
            <extracomment>Sensitivity</extracomment>
            <translation>Hassasiyet</translation>
        </message>
        <message id="kPanelOutputN">
            <source>Wyjście %d</source>
            <extracomment>Output %d</extracomment>
            <translation>Çıkış %d</translation>
        </message>
        <message id="kPanelOutputTime">
            <source>Czas działania</source>
            <extracomment>Operating time</extracomment>
            <translation>Çalışma süresi</translation>
        </message>
        <message id="kPanelSeconds">
            <source>sekundy</source>
            <extracomment>seconds</extracomment>
            <translation>saniye</translation>
        </message>
        <message id="kPanelMinutes">
            <source>minuty</source>
            <extracomment>minutes</extracomment>
            <translation>dakika</translation>
        </message>
        <message id="kPanelPolarity">
            <source>Odwrócona polaryzacja</source>
            <extracomment>Reversed polarity</extracomment>
            <translation>Ters polarite</translation>
        </message>
        <message id="kPanelTriggerFirst">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Zorla giriş</translation>
        </message>
        <message id="kPanelTrigger1">
            <source>Zbyt długo otwarte drzwi</source>
            <extracomment>Door open too long</extracomment>
            <translation>Kapı çok uzun açık</translation>
        </message>
        <message id="kPanelTrigger2">
            <source>Skanowanie</source>
            <extracomment>Scanning</extracomment>
            <translation>Tarama</translation>
        </message>
        <message id="kPanelTrigger3">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Terminal yok</translation>
        </message>
        <message id="kPanelTrigger4">
            <source>Stan drzwi</source>
            <extracomment>Door state</extracomment>
            <translation>Kapı durumu</translation>
        </message>
        <message id="kPanelTrigger5">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Zil sinyali</translation>
        </message>
        <message id="kPanelTrigger6">
            <source>Brak zasilania AC</source>
            <extracomment>AC power loss</extracomment>
            <translation>AC besleme kesintisi</translation>
        </message>
        <message id="kPanelTrigger7">
            <source>Niski stan akumulatora</source>
            <extracomment>Low battery</extracomment>
            <translation>Düşük akü</translation>
        </message>
        <message id="kPanelTrigger8">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Kapı açık</translation>
        </message>
        <message id="kPanelTrigger9">
            <source>Sabotaż</source>
            <extracomment>Tamper</extracomment>
            <translation>Sabotaj</translation>
        </message>
        <message id="kPanelTrigger10">
            <source>Dostęp z terminala A</source>
            <extracomment>Access from terminal A</extracomment>
            <translation>A terminalinden erişim</translation>
        </message>
        <message id="kPanelTrigger11">
            <source>Dostęp z terminala B</source>
            <extracomment>Access from terminal B</extracomment>
            <translation>B terminalinden erişim</translation>
        </message>
        <message id="kPanelAccessTime">
            <source>Czas dostępu [s]</source>
            <extracomment>Access time [s]</extracomment>
            <translation>Erişim süresi [s]</translation>
        </message>
        <message id="kPanelDoorOpenTime">
            <source>Maksymalny czas otwarcia drzwi [s]</source>
            <extracomment>Maximum door open time [s]</extracomment>
            <translation>Azami kapı açık kalma süresi [s]</translation>
        </message>
        <message id="kPanelRelayOffOpening">
            <source>Wyłącz przekaźnik po otwarciu drzwi</source>
            <extracomment>Switch the relay off when the door opens</extracomment>
            <translation>Kapı açılınca röleyi kapat</translation>
        </message>
        <message id="kPanelRelayOffClosing">
            <source>Wyłącz przekaźnik po zamknięciu drzwi</source>
            <extracomment>Switch the relay off when the door closes</extracomment>
            <translation>Kapı kapanınca röleyi kapat</translation>
        </message>
        <message id="kPanelUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Geçiş kilidinin açılması</translation>
        </message>
        <message id="kPanelBlocking">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Geçişin engellenmesi</translation>
        </message>
        <message id="kPanelByTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Saat</translation>
        </message>
        <message id="kPanelBySchedule">
            <source>Harmonogram</source>
            <extracomment>Schedule</extracomment>
            <translation>Plan</translation>
        </message>
        <message id="kPanelStart">
            <source>Początek</source>
            <extracomment>Start</extracomment>
            <translation>Başlangıç</translation>
        </message>
        <message id="kPanelEnd">
            <source>Koniec</source>
            <extracomment>End</extracomment>
            <translation>Bitiş</translation>
        </message>
        <message id="kPanelDoorStatusControl">
            <source>Kontrola czujnika otwarcia drzwi</source>
            <extracomment>Door open sensor check</extracomment>
            <translation>Kapı açık sensörü kontrolü</translation>
        </message>
        <message id="kPanelUnauthorisedEvent">
            <source>Zdarzenie przy otwarciu bez autoryzacji</source>
            <extracomment>Event on opening without authorisation</extracomment>
            <translation>Yetkisiz açılmada olay</translation>
        </message>
        <message id="kPanelUnauthorisedAlarm">
            <source>Alarm przy otwarciu bez autoryzacji</source>
            <extracomment>Alarm on opening without authorisation</extracomment>
            <translation>Yetkisiz açılmada alarm</translation>
        </message>
        <message id="kPanelAntiScanner">
            <source>Antyskaner</source>
            <extracomment>Anti-scanner</extracomment>
            <translation>Anti-tarayıcı</translation>
        </message>
        <message id="kPanelPresenceA">
            <source>Kontrola obecności terminala A</source>
            <extracomment>Presence control of terminal A</extracomment>
            <translation>A terminali varlık kontrolü</translation>
        </message>
        <message id="kPanelPresenceB">
            <source>Kontrola obecności terminala B</source>
            <extracomment>Presence control of terminal B</extracomment>
            <translation>B terminali varlık kontrolü</translation>
        </message>
        <message id="kPanelAntiPassback">
            <source>Anti-passback</source>
            <extracomment>Anti-passback</extracomment>
            <translation>Anti-passback</translation>
        </message>
        <message id="kPanelEventOnly">
            <source>Tylko zdarzenie</source>
            <extracomment>Event only</extracomment>
            <translation>Yalnızca olay</translation>
        </message>
        <message id="kPanelDailyReset">
            <source>Codzienne kasowanie</source>
            <extracomment>Daily reset</extracomment>
            <translation>Günlük sıfırlama</translation>
        </message>
        <message id="kPanelTimePattern">
            <source>Wzorzec czasu</source>
            <extracomment>Time pattern</extracomment>
            <translation>Saat referansı</translation>
        </message>
        <message id="kPanelTimePatternTaken">
            <source>Opcja jest już załączona w module o adresie </source>
            <extracomment>The option is already switched on in the module of address </extracomment>
            <translation>Seçenek zaten şu adresteki modülde açık: </translation>
        </message>
        <message id="kPanelTimePatternAsk">
            <source>Czy wyłączyć tę opcję w innych modułach?</source>
            <extracomment>Switch this option off in the other modules?</extracomment>
            <translation>Bu seçenek diğer modüllerde kapatılsın mı?</translation>
        </message>
        <message id="kPanelAcLossDelay">
            <source>Opóźnienie zgłoszenia braku zasilania AC [min]</source>
            <extracomment>AC power loss report delay [min]</extracomment>
            <translation>AC kesintisi bildirim gecikmesi [dk]</translation>
        </message>
        <message id="kPanelClockCorrection">
            <source>Korekcja zegara [s]</source>
            <extracomment>Clock correction [s]</extracomment>
            <translation>Saat düzeltmesi [s]</translation>
        </message>
        <message id="kPanelOnDutyPassage">
            <source>Przejście dyżurne</source>
            <extracomment>On-duty passage</extracomment>
            <translation>Görev geçişi</translation>
        </message>
        <message id="kPanelNameOnLcd">
            <source>Nazwa użytkownika na LCD</source>
            <extracomment>User name on the LCD</extracomment>
            <translation>LCD'de kullanıcı adı</translation>
        </message>
        <message id="kPanelNameOnSecondLcd">
            <source>Nazwa użytkownika na drugim LCD</source>
            <extracomment>User name on the second LCD</extracomment>
            <translation>İkinci LCD'de kullanıcı adı</translation>
        </message>
        <message id="kPanelTimeFormat">
            <source>Format czasu</source>
            <extracomment>Time format</extracomment>
            <translation>Saat biçimi</translation>
        </message>
        <message id="kPanelTimeFormatFirst">
            <source>gg:mm</source>
            <extracomment>hh:mm</extracomment>
            <translation>ss:dd</translation>
        </message>
        <message id="kPanelTimeFormat1">
            <source>gg:mm:ss</source>
            <extracomment>hh:mm:ss</extracomment>
            <translation>ss:dd:sn</translation>
        </message>
        <message id="kPanelTimeFormat2">
            <source>dd mmm rr, gg:mm</source>
            <extracomment>dd mmm yy, hh:mm</extracomment>
            <translation>gg aaa yy, ss:dd</translation>
        </message>
        <message id="kPanelTimeFormat3">
            <source>dd mmm, gg:mm:ss</source>
            <extracomment>dd mmm, hh:mm:ss</extracomment>
            <translation>gg aaa, ss:dd:sn</translation>
        </message>
        <message id="kPanelTimeFormat4">
            <source>dd.mm.rr, gg:mm</source>
            <extracomment>dd.mm.yy, hh:mm</extracomment>
            <translation>gg.aa.yy, ss:dd</translation>
        </message>
        <message id="kPanelTimeFormat5">
            <source>dd.mm.rrrr, gg:mm</source>
            <extracomment>dd.mm.yyyy, hh:mm</extracomment>
            <translation>gg.aa.yyyy, ss:dd</translation>
        </message>
        <message id="kPanelTimeFormat6">
            <source>DoW dd mmm, gg:mm</source>
            <extracomment>DoW dd mmm, hh:mm</extracomment>
            <translation>Gün gg aaa, ss:dd</translation>
        </message>
        <message id="kPanelBacklightA">
            <source>Podświetlenie A</source>
            <extracomment>Backlight A</extracomment>
            <translation>Arka ışık A</translation>
        </message>
        <message id="kPanelBacklightB">
            <source>Podświetlenie B</source>
            <extracomment>Backlight B</extracomment>
            <translation>Arka ışık B</translation>
        </message>
        <message id="kPanelBacklightFirst">
            <source>Wyłączone</source>
            <extracomment>Off</extracomment>
            <translation>Kapalı</translation>
        </message>
        <message id="kPanelBacklight1">
            <source>Auto</source>
            <extracomment>Auto</extracomment>
            <translation>Otomatik</translation>
        </message>
        <message id="kPanelBacklight2">
            <source>Stałe</source>
            <extracomment>Permanent</extracomment>
            <translation>Sürekli</translation>
        </message>
        <message id="kPanelKeypad">
            <source>Dostęp z klawiatury</source>
            <extracomment>Keypad access</extracomment>
            <translation>Tuş takımıyla erişim</translation>
        </message>
        <message id="kPanelKeypadFirst">
            <source>Karta lub kod</source>
            <extracomment>Card or code</extracomment>
            <translation>Kart veya kod</translation>
        </message>
        <message id="kPanelKeypad1">
            <source>Tylko karta</source>
            <extracomment>Card only</extracomment>
            <translation>Yalnızca kart</translation>
        </message>
        <message id="kPanelKeypad2">
            <source>Tylko kod</source>
            <extracomment>Code only</extracomment>
            <translation>Yalnızca kod</translation>
        </message>
        <message id="kPanelKeypad3">
            <source>Karta i kod</source>
            <extracomment>Card and code</extracomment>
            <translation>Kart ve kod</translation>
        </message>
        <message id="kPanelTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>İletim biçimi</translation>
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
            <translation>Mod</translation>
        </message>
        <message id="kPanelSummerModeFirst">
            <source>Bez korekty</source>
            <extracomment>No correction</extracomment>
            <translation>Düzeltme yok</translation>
        </message>
        <message id="kPanelSummerMode1">
            <source>Według zasad UE</source>
            <extracomment>By EU rules</extracomment>
            <translation>AB kurallarına göre</translation>
        </message>
        <message id="kPanelSummerMode2">
            <source>O jedną godzinę według dat</source>
            <extracomment>By one hour on dates</extracomment>
            <translation>Tarihlere göre bir saat</translation>
        </message>
        <message id="kPanelSummerMode3">
            <source>O dwie godziny według dat</source>
            <extracomment>By two hours on dates</extracomment>
            <translation>Tarihlere göre iki saat</translation>
        </message>
        <message id="kPanelSummerStart">
            <source>Początek (dd.mm)</source>
            <extracomment>Start (dd.mm)</extracomment>
            <translation>Başlangıç (gg.aa)</translation>
        </message>
        <message id="kPanelSummerEnd">
            <source>Koniec (dd.mm)</source>
            <extracomment>End (dd.mm)</extracomment>
            <translation>Bitiş (gg.aa)</translation>
        </message>
        <message id="kPanelInputItemFormat">
            <source>%00.2d:%s</source>
            <extracomment>%00.2d:%s</extracomment>
            <translation>%00.2d:%s</translation>
        </message>
        <message id="kPanelInputTypeFirst">
            <source>Niewykorzystane</source>
            <extracomment>Disabled</extracomment>
            <translation>Kullanılmıyor</translation>
        </message>
        <message id="kPanelInputType1">
            <source>Czujnik otwarcia drzwi</source>
            <extracomment>Door status control</extracomment>
            <translation>Kapı açık sensörü</translation>
        </message>
        <message id="kPanelInputType2">
            <source>Przycisk otwarcia</source>
            <extracomment>Unlock button</extracomment>
            <translation>Açma butonu</translation>
        </message>
        <message id="kPanelInputType3">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Geçiş kilidinin açılması</translation>
        </message>
        <message id="kPanelInputType4">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Geçişin engellenmesi</translation>
        </message>
        <message id="kPanelInputType5">
            <source>Czujnik śluzy</source>
            <extracomment>Sluice configuration</extracomment>
            <translation>Hava kilidi sensörü</translation>
        </message>
        <message id="kPanelInputType6">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Yangın - geçiş kilidini aç</translation>
        </message>
        <message id="kPanelInputType7">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Alarm - geçişi engelle</translation>
        </message>
        <message id="kPanelInputType8">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Zil sinyali</translation>
        </message>
        <message id="kPanelInputType9">
            <source>Informacja 1</source>
            <extracomment>Information 1</extracomment>
            <translation>Bilgi 1</translation>
        </message>
        <message id="kPanelInputType10">
            <source>Informacja 2</source>
            <extracomment>Information 2</extracomment>
            <translation>Bilgi 2</translation>
        </message>
        <message id="kPanelInputType11">
            <source>Informacja 3</source>
            <extracomment>Information 3</extracomment>
            <translation>Bilgi 3</translation>
        </message>
        <message id="kPanelInputType12">
            <source>Informacja 4</source>
            <extracomment>Information 4</extracomment>
            <translation>Bilgi 4</translation>
        </message>
        <message id="kPanelAdditional">
            <source>Opcje dodatkowe</source>
            <extracomment>Additional options</extracomment>
            <translation>Ek seçenekler</translation>
        </message>
        <message id="kPanelWeekly">
            <source>Harmonogram tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Haftalık plan</translation>
        </message>
        <message id="kPanelWeeklyItem">
            <source>%d: %s</source>
            <extracomment>%d: %s</extracomment>
            <translation>%d: %s</translation>
        </message>
        <message id="kCompareOptionN">
            <source>Opcja %s</source>
            <extracomment>Option %s</extracomment>
            <translation>Seçenek %s</translation>
        </message>
        <message id="kCompareByteN">
            <source>Bajt %s</source>
            <extracomment>Byte %s</extracomment>
            <translation>Bayt %s</translation>
        </message>
        <message id="kCompareSeconds">
            <source>s</source>
            <extracomment>s</extracomment>
            <translation>s</translation>
        </message>
        <message id="kCompareMinutes">
            <source>min</source>
            <extracomment>min</extracomment>
            <translation>dk</translation>
        </message>
    </context>
    <context>
        <name>users</name>
        <message id="kUsrAdministrator">
            <source>Administrator</source>
            <extracomment>Administrator</extracomment>
            <translation>Yönetici</translation>
        </message>
        <message id="kUsrDefaultModuleName">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Kull.    %00000.5d</translation>
        </message>
        <message id="kUsrLimitReached">
            <source>Nie można dodać użytkownika.Przekroczono limit użytkowników.</source>
            <extracomment>Cannot add a user.
The user limit has been reached.</extracomment>
            <translation>Kullanıcı eklenemiyor.
Kullanıcı sınırı aşıldı.</translation>
        </message>
        <message id="kUsrNewGroupName">
            <source>Nowa grupa </source>
            <extracomment>New group </extracomment>
            <translation>Yeni grup </translation>
        </message>
        <message id="kUsrAlreadyExists">
            <source>W systemie już istnieje użytkownik %s%s!</source>
            <extracomment>The user %s%s already exists in the system!</extracomment>
            <translation>Sistemde %s%s kullanıcısı zaten var!</translation>
        </message>
        <message id="kUsrSaveData">
            <source>Czy zapisać dane?</source>
            <extracomment>Save data?</extracomment>
            <translation>Veriler kaydedilsin mi?</translation>
        </message>
        <message id="kUsrWarning">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Dikkat!</translation>
        </message>
        <message id="kUsrCsvNoHeader">
            <source>Plik nie zawiera wiersza nagłówka</source>
            <extracomment>The file has no header row</extracomment>
            <translation>Dosyada başlık satırı yok</translation>
        </message>
        <message id="kUsrCsvUnknownColumn">
            <source>Nieznana kolumna &quot;%s&quot;</source>
            <extracomment>Unknown column &quot;%s&quot;</extracomment>
            <translation>Bilinmeyen sütun &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvDuplicateColumn">
            <source>Kolumna &quot;%s&quot; występuje dwa razy</source>
            <extracomment>The column &quot;%s&quot; appears twice</extracomment>
            <translation>&quot;%s&quot; sütunu iki kez geçiyor</translation>
        </message>
        <message id="kUsrCsvTooManyCells">
            <source>Więcej komórek niż kolumn nagłówka</source>
            <extracomment>More cells than header columns</extracomment>
            <translation>Başlıktaki sütunlardan fazla hücre</translation>
        </message>
        <message id="kUsrCsvNotUtf8">
            <source>Tekst nie jest w kodowaniu UTF-8</source>
            <extracomment>The text is not in UTF-8 encoding</extracomment>
            <translation>Metin UTF-8 kodlamasında değil</translation>
        </message>
        <message id="kUsrCsvBadId">
            <source>Niepoprawny identyfikator &quot;%s&quot; (1-65534)</source>
            <extracomment>Invalid identifier &quot;%s&quot; (1-65534)</extracomment>
            <translation>Hatalı tanımlayıcı &quot;%s&quot; (1-65534)</translation>
        </message>
        <message id="kUsrCsvIdRepeated">
            <source>Użytkownik %d występuje we wcześniejszym wierszu %d</source>
            <extracomment>User %d appears in the earlier row %d</extracomment>
            <translation>%d kullanıcısı önceki %d satırında geçiyor</translation>
        </message>
        <message id="kUsrCsvCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Kod 4 ile 12 rakam arasında olmalıdır</translation>
        </message>
        <message id="kUsrCsvMixedSeparators">
            <source>Wiersz rozdzielony znakiem &quot;%s&quot;, a nagłówek znakiem &quot;%s&quot;</source>
            <extracomment>Row separated by &quot;%s&quot;, but the header by &quot;%s&quot;</extracomment>
            <translation>Satır &quot;%s&quot; ile, başlık ise &quot;%s&quot; ile ayrılmış</translation>
        </message>
        <message id="kUsrCsvCardFormat">
            <source>Niepoprawny numer karty &quot;%s&quot; (10 cyfr szesnastkowych, &quot;*&quot; przed pastylką)</source>
            <extracomment>Invalid card number &quot;%s&quot; (10 hexadecimal digits, &quot;*&quot; before an iButton)</extracomment>
            <translation>Hatalı kart numarası &quot;%s&quot; (10 onaltılık rakam, iButton önünde &quot;*&quot;)</translation>
        </message>
        <message id="kUsrCsvCardHeld">
            <source>Karta %s należy już do użytkownika %d</source>
            <extracomment>The card %s already belongs to user %d</extracomment>
            <translation>%s kartı zaten %d kullanıcısına ait</translation>
        </message>
        <message id="kUsrCsvCardEarlier">
            <source>Karta %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The card %s appears in the earlier row %d</extracomment>
            <translation>%s kartı önceki %d satırında geçiyor</translation>
        </message>
        <message id="kUsrCsvCodeHeld">
            <source>Kod należy już do użytkownika %d</source>
            <extracomment>The code already belongs to user %d</extracomment>
            <translation>Kod zaten %d kullanıcısına ait</translation>
        </message>
        <message id="kUsrCsvCodeEarlier">
            <source>Kod występuje we wcześniejszym wierszu %d</source>
            <extracomment>The code appears in the earlier row %d</extracomment>
            <translation>Kod önceki %d satırında geçiyor</translation>
        </message>
        <message id="kUsrCsvNameHeld">
            <source>Nazwa &quot;%s&quot; należy już do użytkownika %d</source>
            <extracomment>The name &quot;%s&quot; already belongs to user %d</extracomment>
            <translation>&quot;%s&quot; adı zaten %d kullanıcısına ait</translation>
        </message>
        <message id="kUsrCsvNameEarlier">
            <source>Nazwa &quot;%s&quot; występuje we wcześniejszym wierszu %d</source>
            <extracomment>The name &quot;%s&quot; appears in the earlier row %d</extracomment>
            <translation>&quot;%s&quot; adı önceki %d satırında geçiyor</translation>
        </message>
        <message id="kUsrCsvUnknownModule">
            <source>Nieznany moduł &quot;%s&quot;</source>
            <extracomment>Unknown module &quot;%s&quot;</extracomment>
            <translation>Bilinmeyen modül &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownGroup">
            <source>Nieznana grupa &quot;%s&quot;</source>
            <extracomment>Unknown group &quot;%s&quot;</extracomment>
            <translation>Bilinmeyen grup &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownSchedule">
            <source>Nieznany schemat tygodniowy &quot;%s&quot;</source>
            <extracomment>Unknown weekly schedule &quot;%s&quot;</extracomment>
            <translation>Bilinmeyen haftalık plan &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvBadRights">
            <source>Niepoprawne uprawnienia &quot;%s&quot; (litery A, P, K)</source>
            <extracomment>Invalid rights &quot;%s&quot; (letters A, P, K)</extracomment>
            <translation>Hatalı yetkiler &quot;%s&quot; (A, P, K harfleri)</translation>
        </message>
        <message id="kUsrCsvBadLimit">
            <source>Niepoprawny limit wejść &quot;%s&quot; (0-254 lub &quot;-&quot;)</source>
            <extracomment>Invalid entry limit &quot;%s&quot; (0-254 or &quot;-&quot;)</extracomment>
            <translation>Hatalı giriş sınırı &quot;%s&quot; (0-254 veya &quot;-&quot;)</translation>
        </message>
        <message id="kUsrCsvAdminFixed">
            <source>Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K</source>
            <extracomment>User 00001 cannot lose presence nor the rights A and K</extracomment>
            <translation>00001 kullanıcısının varlığı ve A ile K yetkileri kaldırılamaz</translation>
        </message>
        <message id="kUsrCsvListFull">
            <source>Przekroczono limit użytkowników</source>
            <extracomment>The user limit has been reached</extracomment>
            <translation>Kullanıcı sınırı aşıldı</translation>
        </message>
        <message id="kUsrCsvEmptyName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Hatalı kullanıcı adı</translation>
        </message>
        <message id="kUsrCsvUnclosedQuote">
            <source>Niezamknięty cudzysłów</source>
            <extracomment>Unclosed quotation mark</extracomment>
            <translation>Kapatılmamış tırnak işareti</translation>
        </message>
        <message id="kUsrCsvAdminGroup">
            <source>Użytkownik 00001 nie może należeć do grupy</source>
            <extracomment>User 00001 cannot belong to a group</extracomment>
            <translation>00001 kullanıcısı bir gruba ait olamaz</translation>
        </message>
        <message id="kUsrCliRemoved">
            <source>Użytkownik %d usunięty</source>
            <extracomment>User %d removed</extracomment>
            <translation>%d kullanıcısı silindi</translation>
        </message>
        <message id="kUsrCliWithdrawn">
            <source>Użytkownik %d zostanie usunięty z modułów przy zapisie</source>
            <extracomment>User %d will be removed from the modules at the next write</extracomment>
            <translation>%d kullanıcısı bir sonraki yazmada modüllerden silinecek</translation>
        </message>
        <message id="kUsrCliAdminKept">
            <source>Użytkownika 00001 nie można usunąć</source>
            <extracomment>User 00001 cannot be removed</extracomment>
            <translation>00001 kullanıcısı silinemez</translation>
        </message>
        <message id="kUsrCliNoUser">
            <source>Brak użytkownika %d</source>
            <extracomment>No user %d</extracomment>
            <translation>%d kullanıcısı yok</translation>
        </message>
        <message id="kUsrCliAdded">
            <source>Dodano użytkownika %d</source>
            <extracomment>User %d added</extracomment>
            <translation>%d kullanıcısı eklendi</translation>
        </message>
        <message id="kUsrCliImportRefused">
            <source>Import przerwany: %d błędny wiersz, plik nie został zmieniony|Import przerwany: %d błędne wiersze, plik nie został zmieniony|Import przerwany: %d błędnych wierszy, plik nie został zmieniony</source>
            <extracomment>Import stopped: %d faulty row, the file was not changed|Import stopped: %d faulty rows, the file was not changed</extracomment>
            <translation>İçe aktarma durduruldu: %d hatalı satır, dosya değiştirilmedi|İçe aktarma durduruldu: %d hatalı satır, dosya değiştirilmedi</translation>
        </message>
        <message id="kUsrCliImported">
            <source>Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d</source>
            <extracomment>Imported: %d added, %d changed, %d unchanged</extracomment>
            <translation>İçe aktarıldı: %d eklendi, %d değiştirildi, %d değişmedi</translation>
        </message>
        <message id="kUsrCliDryRun">
            <source>Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)</source>
            <extracomment>Preview: %d added, %d changed, %d unchanged (nothing saved)</extracomment>
            <translation>Önizleme: %d eklendi, %d değiştirildi, %d değişmedi (hiçbir şey kaydedilmedi)</translation>
        </message>
        <message id="kUfCsv">
            <source>CSV</source>
            <extracomment>CSV</extracomment>
            <translation>CSV</translation>
        </message>
        <message id="kUfCsvImport">
            <source>Import użytkowników z pliku CSV...</source>
            <extracomment>Import users from a CSV file...</extracomment>
            <translation>Kullanıcıları CSV dosyasından içe aktar...</translation>
        </message>
        <message id="kUfCsvExport">
            <source>Eksport użytkowników do pliku CSV...</source>
            <extracomment>Export users to a CSV file...</extracomment>
            <translation>Kullanıcıları CSV dosyasına dışa aktar...</translation>
        </message>
        <message id="kUfCsvFilter">
            <source>Pliki CSV (*.csv)</source>
            <extracomment>CSV files (*.csv)</extracomment>
            <translation>CSV dosyaları (*.csv)</translation>
        </message>
        <message id="kUfImportTitle">
            <source>Import użytkowników: podgląd</source>
            <extracomment>Users import: preview</extracomment>
            <translation>Kullanıcı içe aktarma: önizleme</translation>
        </message>
        <message id="kUfImportApply">
            <source>Importuj</source>
            <extracomment>Import</extracomment>
            <translation>İçe aktar</translation>
        </message>
        <message id="kUfImportErrors">
            <source>%d wiersz z błędem: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wiersze z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wierszy z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie</source>
            <extracomment>%d row with an error: nothing will be imported, correct the file and load it again|%d rows with errors: nothing will be imported, correct the file and load it again</extracomment>
            <translation>%d satırda hata var: hiçbir şey içe aktarılmayacak, dosyayı düzeltip yeniden yükleyin|%d satırda hata var: hiçbir şey içe aktarılmayacak, dosyayı düzeltip yeniden yükleyin</translation>
        </message>
        <message id="kUfCsvCannotRead">
            <source>Nie można odczytać pliku %s</source>
            <extracomment>The file %s cannot be read</extracomment>
            <translation>%s dosyası okunamıyor</translation>
        </message>
        <message id="kUfCsvCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>The file %s cannot be written</extracomment>
            <translation>%s dosyası yazılamıyor</translation>
        </message>
        <message id="kUsrCsvLineAdd">
            <source>wiersz %d: dodanie użytkownika %d%s</source>
            <extracomment>row %d: adding user %d%s</extracomment>
            <translation>satır %d: %d kullanıcısının eklenmesi%s</translation>
        </message>
        <message id="kUsrCsvLineUpdate">
            <source>wiersz %d: zmiana użytkownika %d: %s</source>
            <extracomment>row %d: changing user %d: %s</extracomment>
            <translation>satır %d: %d kullanıcısının değişikliği: %s</translation>
        </message>
        <message id="kUsrCsvLineUnchanged">
            <source>wiersz %d: użytkownik %d bez zmian</source>
            <extracomment>row %d: user %d unchanged</extracomment>
            <translation>satır %d: %d kullanıcısı değişmedi</translation>
        </message>
        <message id="kUsrCsvLineError">
            <source>wiersz %d: błąd: %s</source>
            <extracomment>row %d: error: %s</extracomment>
            <translation>satır %d: hata: %s</translation>
        </message>
        <message id="kUsrCliIdTaken">
            <source>Użytkownik %d już istnieje</source>
            <extracomment>User %d already exists</extracomment>
            <translation>%d kullanıcısı zaten var</translation>
        </message>
        <message id="kUsrCsvLedgerHeld">
            <source>Nr księgowy %s należy już do użytkownika %d</source>
            <extracomment>The ledger number %s already belongs to user %d</extracomment>
            <translation>%s sicil no. zaten %d kullanıcısına ait</translation>
        </message>
        <message id="kUsrCsvLedgerEarlier">
            <source>Nr księgowy %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The ledger number %s appears in the earlier row %d</extracomment>
            <translation>%s sicil no. önceki %d satırında geçiyor</translation>
        </message>
        <message id="kRdTitle">
            <source>Czytanie karty/pastylki</source>
            <extracomment>Card/iButton reading</extracomment>
            <translation>Kart/iButton okuma</translation>
        </message>
        <message id="kRdSourceCard">
            <source>Wprowadź nr karty</source>
            <extracomment>Enter the card number</extracomment>
            <translation>Kart no. girin</translation>
        </message>
        <message id="kRdSourceIButton">
            <source>Wprowadź nr pastylki</source>
            <extracomment>Enter the iButton number</extracomment>
            <translation>iButton no. girin</translation>
        </message>
        <message id="kRdSourceConverter">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>USB &lt;--&gt; RS485 dönüştürücü</translation>
        </message>
        <message id="kRdHelpStart">
            <source>Wybierz czytnik i naciśnij klawisz Odczyt</source>
            <extracomment>Select reader and press READ button</extracomment>
            <translation>Okuyucuyu seçip Oku düğmesine basın</translation>
        </message>
        <message id="kRdPresent">
            <source>Przyłóż kartę/pastylkę do czytnika</source>
            <extracomment>Enter the card/iButton to the reader</extracomment>
            <translation>Kartı/iButton'u okuyucuya yaklaştırın</translation>
        </message>
        <message id="kRdNoReader">
            <source>Brak czytnika kart</source>
            <extracomment>The card reader not connect to converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Kart okuyucu yok</translation>
        </message>
        <message id="kRdTimePresent">
            <source>Upłynął czas na przyłożenie karty/pastylki</source>
            <extracomment>Time for card/iButton entering has passed</extracomment>
            <translation>Kartı/iButton'u yaklaştırma süresi doldu</translation>
        </message>
        <message id="kRdCardTaken">
            <source>Karta już jest obecna w systemie Użytkownik :%s id:%00000.5d</source>
            <extracomment>The card is already present in the system
 User :%s id:%00000.5d</extracomment>
            <translation>Kart sistemde zaten var
 Kullanıcı :%s id:%00000.5d</translation>
        </message>
        <message id="kRdRemoveCard">
            <source>Cofnij kartę </source>
            <extracomment>Remove card</extracomment>
            <translation>Kartı çekin </translation>
        </message>
        <message id="kRdRemoveIButton">
            <source>Cofnij pastylkę </source>
            <extracomment>Remove the iButton</extracomment>
            <translation>iButton'u çekin </translation>
        </message>
        <message id="kRdTimeRemove">
            <source>Upłynął czas na cofnięcie karty/pastylki</source>
            <extracomment>Time for card/iButton removing has passed</extracomment>
            <translation>Kartı/iButton'u çekme süresi doldu</translation>
        </message>
        <message id="kRdAgainIButton">
            <source>Przyłóż pastylkę ponownie %s %s</source>
            <extracomment>Enter the iButton again %s %s</extracomment>
            <translation>iButton'u tekrar yaklaştırın %s %s</translation>
        </message>
        <message id="kRdAgainCard">
            <source>Przyłóż kartę ponownie %s %s</source>
            <extracomment>Place card again %s %s</extracomment>
            <translation>Kartı tekrar yaklaştırın %s %s</translation>
        </message>
        <message id="kRdToDallas">
            <source>do czytnika Dallas</source>
            <extracomment>to the Dallas iButton reader</extracomment>
            <translation>Dallas okuyucusuna</translation>
        </message>
        <message id="kRdToHead">
            <source>do głowicy</source>
            <extracomment>to the reader</extracomment>
            <translation>okuyucu kafaya</translation>
        </message>
        <message id="kRdToTerminal">
            <source>do terminala</source>
            <extracomment>to the terminal</extracomment>
            <translation>terminale</translation>
        </message>
        <message id="kRdToWiegand">
            <source>do czytnika Wiegand</source>
            <extracomment>to the Wiegand reader</extracomment>
            <translation>Wiegand okuyucusuna</translation>
        </message>
        <message id="kRdCardOk">
            <source>Karta może być dodana</source>
            <extracomment>Card may be added</extracomment>
            <translation>Kart eklenebilir</translation>
        </message>
        <message id="kRdIButtonOk">
            <source>Pastylka może być dodana</source>
            <extracomment>iButton can be added</extracomment>
            <translation>iButton eklenebilir</translation>
        </message>
        <message id="kRdOtherCard">
            <source>Przyłożono inną kartę/pastylkę</source>
            <extracomment>Incorrect card/iButton has been entered</extracomment>
            <translation>Başka bir kart/iButton yaklaştırıldı</translation>
        </message>
        <message id="kRdUnknownCard">
            <source>Nieznana karta</source>
            <extracomment>Unknown card</extracomment>
            <translation>Bilinmeyen kart</translation>
        </message>
        <message id="kRdUnknownIButton">
            <source>Nieznana pastylka</source>
            <extracomment>Unknown iButton</extracomment>
            <translation>Bilinmeyen iButton</translation>
        </message>
        <message id="kRdRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Oku</translation>
        </message>
        <message id="kRdCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kRdConfirm">
            <source>Zatwierdź</source>
            <extracomment>Confirm</extracomment>
            <translation>Onayla</translation>
        </message>
        <message id="kRdRepeat">
            <source>Powtórz</source>
            <extracomment>Repeat</extracomment>
            <translation>Tekrarla</translation>
        </message>
        <message id="kRdSilent">
            <source>Moduł %d nie odpowiada</source>
            <extracomment>Module %d does not answer</extracomment>
            <translation>%d modülü yanıt vermiyor</translation>
        </message>
        <message id="kRdJobRunning">
            <source>Odczyt niemożliwy: trwa przesyłanie danych do modułów</source>
            <extracomment>Reading impossible: data are being sent to the modules</extracomment>
            <translation>Okuma yapılamıyor: modüllere veri gönderiliyor</translation>
        </message>
        <message id="kRdEmptyId">
            <source>Identyfikator złożony z samych 00 lub FF nie jest kartą</source>
            <extracomment>An identifier of only 00 or FF is no card</extracomment>
            <translation>Yalnızca 00 veya FF'den oluşan bir tanımlayıcı kart değildir</translation>
        </message>
        <message id="kRdLinkBusy">
            <source>Port jest używany przez inne okno</source>
            <extracomment>The port is used by another window</extracomment>
            <translation>Port başka bir pencere tarafından kullanılıyor</translation>
        </message>
        <message id="kRdPortClosed">
            <source>Port nie jest otwarty</source>
            <extracomment>The port is not open</extracomment>
            <translation>Port açık değil</translation>
        </message>
        <message id="kRdConverterSilent">
            <source>Konwerter USB &lt;--&gt; RS485 nie odpowiada</source>
            <extracomment>The USB &lt;--&gt; RS485 converter does not answer</extracomment>
            <translation>USB &lt;--&gt; RS485 dönüştürücü yanıt vermiyor</translation>
        </message>
        <message id="kRdSource">
            <source>Czytnik</source>
            <extracomment>Reader</extracomment>
            <translation>Okuyucu</translation>
        </message>
        <message id="kRdIdentifier">
            <source>Identyfikator</source>
            <extracomment>Identifier</extracomment>
            <translation>Tanımlayıcı</translation>
        </message>
        <message id="kPhAddHint">
            <source>Dodanie fotografii użytkownika</source>
            <extracomment>Adding user's picture</extracomment>
            <translation>Kullanıcı fotoğrafı ekle</translation>
        </message>
        <message id="kPhDeleteHint">
            <source>Usunięcie fotografii użytkownika</source>
            <extracomment>Deleting user's picture</extracomment>
            <translation>Kullanıcı fotoğrafını sil</translation>
        </message>
        <message id="kPhFileError">
            <source>Błąd otwarcia pliku graficznego!Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Görüntü dosyası açılırken hata!
Dosya bozuk veya biçimi desteklenmiyor.</translation>
        </message>
        <message id="kPhCameraTitle">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Kullanıcı fotoğrafı</translation>
        </message>
        <message id="kPhNoCamera">
            <source>Nie można uruchomić kamery!Sprawdź połączenia kablowe i zainstalowane sterowniki urządzenia.</source>
            <extracomment>Cannot start the camera!
Check the cables and the installed device drivers.</extracomment>
            <translation>Kamera başlatılamıyor!
Kablo bağlantılarını ve kurulu cihaz sürücülerini kontrol edin.</translation>
        </message>
        <message id="kPhVideoSettings">
            <source>Ustawienia wideo</source>
            <extracomment>Video settings</extracomment>
            <translation>Video ayarları</translation>
        </message>
        <message id="kPhCameraSettings">
            <source>Ustawienia kamery</source>
            <extracomment>Camera settings</extracomment>
            <translation>Kamera ayarları</translation>
        </message>
        <message id="kPhScaling">
            <source>Skalowanie</source>
            <extracomment>Scaling</extracomment>
            <translation>Ölçekleme</translation>
        </message>
        <message id="kPhTakePhoto">
            <source>Zrób fotografię</source>
            <extracomment>Make a photo</extracomment>
            <translation>Fotoğraf çek</translation>
        </message>
        <message id="kPhCropping">
            <source>Kadrowanie</source>
            <extracomment>Cropping</extracomment>
            <translation>Kırpma</translation>
        </message>
        <message id="kPhOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Tamam</translation>
        </message>
        <message id="kPhCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kPhApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Uygula</translation>
        </message>
        <message id="kPhPathTooLong">
            <source>Ścieżka pliku fotografii jest dłuższa niż 255 bajtów</source>
            <extracomment>The photo file path is longer than 255 bytes</extracomment>
            <translation>Fotoğraf dosyasının yolu 255 bayttan uzun</translation>
        </message>
        <message id="kPhPathCodePage">
            <source>Ścieżka pliku fotografii zawiera znaki spoza strony kodowej</source>
            <extracomment>The photo file path holds characters outside the code page</extracomment>
            <translation>Fotoğraf dosyasının yolu kod sayfası dışında karakterler içeriyor</translation>
        </message>
        <message id="kPhFilterJpeg">
            <source>JPEG Image File (*.jpg)</source>
            <extracomment>JPEG Image File (*.jpg)</extracomment>
            <translation>JPEG görüntü dosyası (*.jpg)</translation>
        </message>
        <message id="kPhFilterBmp">
            <source>Bitmaps (*.bmp)</source>
            <extracomment>Bitmaps (*.bmp)</extracomment>
            <translation>Bit eşlemler (*.bmp)</translation>
        </message>
        <message id="kPhOpenFilter">
            <source>Obrazy (*.jpg *.jpeg *.bmp *.png)</source>
            <extracomment>Images (*.jpg *.jpeg *.bmp *.png)</extracomment>
            <translation>Görüntüler (*.jpg *.jpeg *.bmp *.png)</translation>
        </message>
        <message id="kPhCameraHint">
            <source>Fotografia z kamery</source>
            <extracomment>Photo from the camera</extracomment>
            <translation>Kameradan fotoğraf</translation>
        </message>
        <message id="kUsrSyncTitle">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Kullanıcı senkronizasyonu</translation>
        </message>
        <message id="kUsrSyncStart">
            <source>Odczyt użytkowników zmienionych w modułach</source>
            <extracomment>Reading the users changed in the modules</extracomment>
            <translation>Modüllerde değiştirilen kullanıcıların okunması</translation>
        </message>
        <message id="kUsrSyncSummary">
            <source>%s: odczytano %d, dodano %d, zmieniono %d, bez zmian %d</source>
            <extracomment>%s: %d read, %d added, %d changed, %d unchanged</extracomment>
            <translation>%s: %d okundu, %d eklendi, %d değiştirildi, %d değişmedi</translation>
        </message>
        <message id="kUsrSyncSkipped">
            <source>%s: pominięto %d użytkowników: przekroczono limit użytkowników</source>
            <extracomment>%s: %d users skipped: the user limit has been reached</extracomment>
            <translation>%s: %d kullanıcı atlandı: kullanıcı sınırı aşıldı</translation>
        </message>
        <message id="kUsrSyncReadError">
            <source>%s: błąd odczytu użytkowników</source>
            <extracomment>%s: error reading the users</extracomment>
            <translation>%s: kullanıcıları okuma hatası</translation>
        </message>
        <message id="kUsrSyncRenumberError">
            <source>%s: nie wysłano nowego numeru użytkownika %d</source>
            <extracomment>%s: the new number of user %d was not sent</extracomment>
            <translation>%s: %d kullanıcısının yeni numarası gönderilmedi</translation>
        </message>
        <message id="kUsrSyncEraseError">
            <source>%s: nie skasowano mapy zmienionych użytkowników</source>
            <extracomment>%s: the map of changed users was not erased</extracomment>
            <translation>%s: değiştirilen kullanıcılar haritası silinmedi</translation>
        </message>
        <message id="kUsrSyncCancelled">
            <source>%s: synchronizacja przerwana, nic nie dołączono</source>
            <extracomment>%s: synchronisation interrupted, nothing added</extracomment>
            <translation>%s: senkronizasyon kesildi, hiçbir şey eklenmedi</translation>
        </message>
        <message id="kUsrSyncEnd">
            <source>Koniec synchronizacji użytkowników</source>
            <extracomment>End of user synchronisation</extracomment>
            <translation>Kullanıcı senkronizasyonunun sonu</translation>
        </message>
        <message id="kUsrSyncWriteQueued">
            <source>Zmienieni użytkownicy zostaną zapisani do pozostałych modułów</source>
            <extracomment>The changed users will be written to the other modules</extracomment>
            <translation>Değiştirilen kullanıcılar diğer modüllere yazılacak</translation>
        </message>
        <message id="kUsrSyncRenumbered">
            <source>%s: użytkownik %s otrzymał numer %d</source>
            <extracomment>%s: user %s got the number %d</extracomment>
            <translation>%s: %s kullanıcısı %d numarasını aldı</translation>
        </message>
        <message id="kUsrCreateStopped">
            <source>Utworzono %d z %d użytkowników: przekroczono limit użytkowników.</source>
            <extracomment>%d of %d users created: the user limit has been reached.</extracomment>
            <translation>%d / %d kullanıcı oluşturuldu: kullanıcı sınırı aşıldı.</translation>
        </message>
        <message id="kUsrCreateDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Varsayılan</translation>
        </message>
        <message id="kUsrStateSynced">
            <source>zsynchronizowany</source>
            <extracomment>synchronised</extracomment>
            <translation>senkronize</translation>
        </message>
        <message id="kUsrStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>eklenecek</translation>
        </message>
        <message id="kUsrStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>düzenleme</translation>
        </message>
        <message id="kUsrStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>silinecek</translation>
        </message>
        <message id="kUsrStateWithdrawn">
            <source>wycofany</source>
            <extracomment>withdrawn</extracomment>
            <translation>geri çekildi</translation>
        </message>
        <message id="kUsrStateOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>durum %d</translation>
        </message>
        <message id="kUsrCliSyncSaved">
            <source>Zapisano plik konfiguracji</source>
            <extracomment>Configuration file saved</extracomment>
            <translation>Yapılandırma dosyası kaydedildi</translation>
        </message>
        <message id="kUsrCliSyncNoModule">
            <source>Brak modułu %d w konfiguracji</source>
            <extracomment>No module %d in the configuration</extracomment>
            <translation>Yapılandırmada %d modülü yok</translation>
        </message>
        <message id="kUsrCliSyncWriting">
            <source>Zapis użytkowników do pozostałych modułów</source>
            <extracomment>Writing the users to the other modules</extracomment>
            <translation>Kullanıcıların diğer modüllere yazılması</translation>
        </message>
        <message id="kUfCaption">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Kullanıcılar</translation>
        </message>
        <message id="kUfAll">
            <source>Wszyscy</source>
            <extracomment>All</extracomment>
            <translation>Tümü</translation>
        </message>
        <message id="kUfNoGroup">
            <source>Nieprzypisani do grup</source>
            <extracomment>Not assigned to groups</extracomment>
            <translation>Gruba atanmamış</translation>
        </message>
        <message id="kUfGroups">
            <source>Grupy</source>
            <extracomment>Groups</extracomment>
            <translation>Gruplar</translation>
        </message>
        <message id="kUfFilter">
            <source>Filtr</source>
            <extracomment>Filter</extracomment>
            <translation>Filtre</translation>
        </message>
        <message id="kUfTitleAll">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Tüm sistem kullanıcıları</translation>
        </message>
        <message id="kUfTitleNoGroup">
            <source>Użytkownicy z indywidualnymi parametrami</source>
            <extracomment>Users with individual parameters</extracomment>
            <translation>Bireysel parametreli kullanıcılar</translation>
        </message>
        <message id="kUfTitleGroups">
            <source>Grupy użytkowników</source>
            <extracomment>User groups</extracomment>
            <translation>Kullanıcı grupları</translation>
        </message>
        <message id="kUfTitleGroup">
            <source>Parametry grupy</source>
            <extracomment>Group parameters</extracomment>
            <translation>Grup parametreleri</translation>
        </message>
        <message id="kUfTitleUser">
            <source>Dane użytkownika</source>
            <extracomment>User data</extracomment>
            <translation>Kullanıcı verileri</translation>
        </message>
        <message id="kUfTitleFilter">
            <source>Filtr użytkowników systemu</source>
            <extracomment>System user filter</extracomment>
            <translation>Sistem kullanıcıları filtresi</translation>
        </message>
        <message id="kUfUsersNumber">
            <source>Liczba użytkowników</source>
            <extracomment>Users number</extracomment>
            <translation>Kullanıcı sayısı</translation>
        </message>
        <message id="kUfTabModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modüller</translation>
        </message>
        <message id="kUfSurname">
            <source>Nazwisko</source>
            <extracomment>Surname</extracomment>
            <translation>Soyadı</translation>
        </message>
        <message id="kUfFirstName">
            <source>Imię</source>
            <extracomment>First name</extracomment>
            <translation>Adı</translation>
        </message>
        <message id="kUfName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Ad</translation>
        </message>
        <message id="kUfHintSurname">
            <source>Nazwisko użytkownika</source>
            <extracomment>The user's surname</extracomment>
            <translation>Kullanıcının soyadı</translation>
        </message>
        <message id="kUfHintFirstName">
            <source>Imię użytkownika</source>
            <extracomment>The user's first name</extracomment>
            <translation>Kullanıcının adı</translation>
        </message>
        <message id="kUfHintName">
            <source>Nazwa użytkownika (umieszczana w module)</source>
            <extracomment>User name (set in the module)</extracomment>
            <translation>Kullanıcı adı (modüle yazılır)</translation>
        </message>
        <message id="kUfId">
            <source>ID użytkownika</source>
            <extracomment>User ID</extracomment>
            <translation>Kullanıcı ID</translation>
        </message>
        <message id="kUfLedger">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>Sicil no.</translation>
        </message>
        <message id="kUfDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Açıklama</translation>
        </message>
        <message id="kUfHasCard">
            <source>Użytkownik posiada kartę</source>
            <extracomment>The user has a card</extracomment>
            <translation>Kullanıcının kartı var</translation>
        </message>
        <message id="kUfHasIButton">
            <source>Użytkownik posiada pastylkę</source>
            <extracomment>The user has an iButton</extracomment>
            <translation>Kullanıcının iButton'u var</translation>
        </message>
        <message id="kUfNoCard">
            <source>Użytkownik nie ma karty/pastylki</source>
            <extracomment>The user has no card/iButton</extracomment>
            <translation>Kullanıcının kartı/iButton'u yok</translation>
        </message>
        <message id="kUfCode">
            <source>Kod użytkownika</source>
            <extracomment>User code</extracomment>
            <translation>Kullanıcı kodu</translation>
        </message>
        <message id="kUfShowCode">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Göster</translation>
        </message>
        <message id="kUfGroup">
            <source>Grupa</source>
            <extracomment>Group</extracomment>
            <translation>Grup</translation>
        </message>
        <message id="kUfIndividual">
            <source>Parametry indywidualne</source>
            <extracomment>Individual parameters</extracomment>
            <translation>Bireysel parametreler</translation>
        </message>
        <message id="kUfGroupButton">
            <source>Grupuj</source>
            <extracomment>Group</extracomment>
            <translation>Grupla</translation>
        </message>
        <message id="kUfMustChange">
            <source>Konieczność zmiany kodu</source>
            <extracomment>Necessity to change the access code</extracomment>
            <translation>Kod değiştirme zorunluluğu</translation>
        </message>
        <message id="kUfApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Uygula</translation>
        </message>
        <message id="kUfCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Kullanıcı kodunun tutturulması</translation>
        </message>
        <message id="kUfMustChangeLabel">
            <source>Użytkownik musi zmienić kod</source>
            <extracomment>User must change his code</extracomment>
            <translation>Kullanıcı kodunu değiştirmeli</translation>
        </message>
        <message id="kUfColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Adres</translation>
        </message>
        <message id="kUfColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Mevcut</translation>
        </message>
        <message id="kUfColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Plan</translation>
        </message>
        <message id="kUfColLimit">
            <source>Limit wejść</source>
            <extracomment>Entries limit</extracomment>
            <translation>Giriş sınırı</translation>
        </message>
        <message id="kUfColStatus">
            <source>Status</source>
            <extracomment>Status</extracomment>
            <translation>Durum</translation>
        </message>
        <message id="kUfHintAddress">
            <source>Adres modułu</source>
            <extracomment>Module address</extracomment>
            <translation>Modül adresi</translation>
        </message>
        <message id="kUfHintPresent">
            <source>Użytkownik posiada/nie posiada uprawnienia dostępu</source>
            <extracomment>User is/is not authorized to access</extracomment>
            <translation>Kullanıcının erişim yetkisi var/yok</translation>
        </message>
        <message id="kUfHintModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Modül adı</translation>
        </message>
        <message id="kUfHintSchedule">
            <source>Schemat tygodniowy przypisany do użytkownika</source>
            <extracomment>Weekly schedule assigned to the user</extracomment>
            <translation>Kullanıcıya atanan haftalık plan</translation>
        </message>
        <message id="kUfHintA">
            <source>Użytkownik posiada/nie posiada uprawnienia administratora</source>
            <extracomment>The user has/has not the administrator right</extracomment>
            <translation>Kullanıcının yönetici yetkisi var/yok</translation>
        </message>
        <message id="kUfHintP">
            <source>Użytkownik posiada/nie posiada uprawnienia przełączania</source>
            <extracomment>The user has/has not the switching right</extracomment>
            <translation>Kullanıcının anahtarlama yetkisi var/yok</translation>
        </message>
        <message id="kUfHintK">
            <source>Użytkownik posiada/nie posiada uprawnienia zmiany kodu</source>
            <extracomment>The user has/has not the code change right</extracomment>
            <translation>Kullanıcının kod değiştirme yetkisi var/yok</translation>
        </message>
        <message id="kUfHintLimit">
            <source>Maksymalna ilość wejść</source>
            <extracomment>Maximum amount of entries</extracomment>
            <translation>Azami giriş sayısı</translation>
        </message>
        <message id="kUfAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Erişim</translation>
        </message>
        <message id="kUfNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Erişim yok</translation>
        </message>
        <message id="kUfLimitOff">
            <source>Wyłączony</source>
            <extracomment>Off</extracomment>
            <translation>Kapalı</translation>
        </message>
        <message id="kUfLimitEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Kapatma</translation>
        </message>
        <message id="kUfStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>eklenecek</translation>
        </message>
        <message id="kUfStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>düzenleme</translation>
        </message>
        <message id="kUfStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>silinecek</translation>
        </message>
        <message id="kUfAddGroup">
            <source>Dodaj grupę</source>
            <extracomment>Add group</extracomment>
            <translation>Grup ekle</translation>
        </message>
        <message id="kUfGroupUsers">
            <source>Grupuj użytkowników</source>
            <extracomment>Group the users</extracomment>
            <translation>Kullanıcıları grupla</translation>
        </message>
        <message id="kUfRemoveGroup">
            <source>Usuń grupę</source>
            <extracomment>Remove group</extracomment>
            <translation>Grubu sil</translation>
        </message>
        <message id="kUfAskRemoveGroup">
            <source>Czy na pewno chcesz usunąć grupę?</source>
            <extracomment>Delete the group?</extracomment>
            <translation>Grubu silmek istediğinizden emin misiniz?</translation>
        </message>
        <message id="kUfAddUser">
            <source>Dodaj użytkownika</source>
            <extracomment>Add user</extracomment>
            <translation>Kullanıcı ekle</translation>
        </message>
        <message id="kUfRemoveUser">
            <source>Usuń użytkownika</source>
            <extracomment>Remove user</extracomment>
            <translation>Kullanıcıyı sil</translation>
        </message>
        <message id="kUfSearch">
            <source>Szukaj</source>
            <extracomment>Search</extracomment>
            <translation>Ara</translation>
        </message>
        <message id="kUfRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Oku</translation>
        </message>
        <message id="kUfHintRead">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Kullanıcıların okunması</translation>
        </message>
        <message id="kUfAskRead">
            <source>Czy odczytać dane użytkowników z modułów?</source>
            <extracomment>Read users data from modules?</extracomment>
            <translation>Kullanıcı verileri modüllerden okunsun mu?</translation>
        </message>
        <message id="kUfWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Yaz</translation>
        </message>
        <message id="kUfHintWrite">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Kullanıcıların yazılması</translation>
        </message>
        <message id="kUfAskWrite">
            <source>Czy zapisać dane użytkowników do modułów?</source>
            <extracomment>Save users data to modules?</extracomment>
            <translation>Kullanıcı verileri modüllere kaydedilsin mi?</translation>
        </message>
        <message id="kUfReport">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Rapor</translation>
        </message>
        <message id="kUfHintReport">
            <source>Raport o użytkownikach</source>
            <extracomment>Users report</extracomment>
            <translation>Kullanıcı raporu</translation>
        </message>
        <message id="kUfEnableAll">
            <source>Włącz we wszystkich modułach</source>
            <extracomment>Enable in all modules</extracomment>
            <translation>Tüm modüllerde aç</translation>
        </message>
        <message id="kUfDisableAll">
            <source>Wyłącz we wszystkich modułach</source>
            <extracomment>Disable in all modules</extracomment>
            <translation>Tüm modüllerde kapat</translation>
        </message>
        <message id="kUfBadName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Hatalı kullanıcı adı</translation>
        </message>
        <message id="kUfBadCode">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Kod 4 ile 12 rakam arasında olmalıdır</translation>
        </message>
        <message id="kUfCodeTaken">
            <source>Podany kod jest już w systemie!</source>
            <extracomment>Entered password already exist</extracomment>
            <translation>Girilen kod sistemde zaten var!</translation>
        </message>
        <message id="kUfLedgerTaken">
            <source>Wprowadzony nr księgowy już istnieje</source>
            <extracomment>The ledger number entered already exists</extracomment>
            <translation>Girilen sicil no. zaten var</translation>
        </message>
        <message id="kUfAskRemoveCard">
            <source>Czy usunąć kartę użytkownikowi %s</source>
            <extracomment>Remove card for user %s</extracomment>
            <translation>%s kullanıcısının kartı silinsin mi</translation>
        </message>
        <message id="kUfAskRemoveIButton">
            <source>Czy usunąć pastylkę użytkownikowi %s</source>
            <extracomment>Remove iButton for user %s</extracomment>
            <translation>%s kullanıcısının iButton'u silinsin mi</translation>
        </message>
        <message id="kUfAdminFixed">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>00001 id'li kullanıcı modülden silinemez. 
YÖNETİCİ yetkisi kapatılamaz,  
kod değiştirme de engellenemez.  </translation>
        </message>
        <message id="kUfCardInIButtonModule">
            <source>Uwaga! Użytkownik posiada kartę a w module jest wybrana pastylka Dallas.</source>
            <extracomment>Warning! Module supports Dallas iButtons and user has got a card.</extracomment>
            <translation>Dikkat! Kullanıcının kartı var, modülde ise Dallas iButton seçili.</translation>
        </message>
        <message id="kUfIButtonInCardModule">
            <source>Uwaga! Użytkownik posiada pastylkę Dallas a w module jest wybrana karta.</source>
            <extracomment>Warning! Module supports proximity cards and user has got an Dallas iButton.</extracomment>
            <translation>Dikkat! Kullanıcının Dallas iButton'u var, modülde ise kart seçili.</translation>
        </message>
        <message id="kUfAskDeleteUser">
            <source>Czy na pewno chcesz usunąć użytkownika %s?</source>
            <extracomment>Are you sure you want to delete user %s?</extracomment>
            <translation>%s kullanıcısını silmek istediğinizden emin misiniz?</translation>
        </message>
        <message id="kUfAskDeleteUsers">
            <source>Czy na pewno chcesz usunąć zaznaczonych użytkowników?</source>
            <extracomment>Remove selected users?</extracomment>
            <translation>Seçilen kullanıcıları silmek istediğinizden emin misiniz?</translation>
        </message>
        <message id="kUfWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Bekleyin</translation>
        </message>
        <message id="kUfFilterTitle">
            <source>Filtrowanie, szukanie użytkowników</source>
            <extracomment>Filter, user search</extracomment>
            <translation>Filtreleme, kullanıcı arama</translation>
        </message>
        <message id="kUfHintFilterName">
            <source>Filtrowanie wg nazwy użytkownika</source>
            <extracomment>Filter by user name</extracomment>
            <translation>Kullanıcı adına göre filtrele</translation>
        </message>
        <message id="kUfHintFilterId">
            <source>Filtrowanie wg nr ID</source>
            <extracomment>Filter by ID number</extracomment>
            <translation>ID numarasına göre filtrele</translation>
        </message>
        <message id="kUfAllModules">
            <source>We wszystkich modułach</source>
            <extracomment>In all modules</extracomment>
            <translation>Tüm modüllerde</translation>
        </message>
        <message id="kUfHintCardSearch">
            <source>Szukanie użytkownika na podstawie karty</source>
            <extracomment>Searching for user by card</extracomment>
            <translation>Karta göre kullanıcı arama</translation>
        </message>
        <message id="kUfHintCloseFilter">
            <source>Wyłączenie filtru</source>
            <extracomment>Switch the filter off</extracomment>
            <translation>Filtreyi kapat</translation>
        </message>
        <message id="kUfRemarks">
            <source>Uwagi</source>
            <extracomment>Remarks</extracomment>
            <translation>Notlar</translation>
        </message>
        <message id="kUfBadGroupName">
            <source>Wprowadź poprawną nazwę grupy</source>
            <extracomment>Type correct group name!</extracomment>
            <translation>Doğru bir grup adı girin</translation>
        </message>
        <message id="kUfReportParams">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Rapor parametreleri</translation>
        </message>
        <message id="kUfSortIdAsc">
            <source>Sortuj wg ID rosnąco</source>
            <extracomment>Sort by ID ascending</extracomment>
            <translation>ID'ye göre artan sırala</translation>
        </message>
        <message id="kUfSortIdDesc">
            <source>Sortuj wg ID malejąco</source>
            <extracomment>Sort by ID descending</extracomment>
            <translation>ID'ye göre azalan sırala</translation>
        </message>
        <message id="kUfSortNameAsc">
            <source>Sortuj wg nazwy rosnąco</source>
            <extracomment>Sort by name ascending</extracomment>
            <translation>Ada göre artan sırala</translation>
        </message>
        <message id="kUfSortNameDesc">
            <source>Sortuj wg nazwy malejąco</source>
            <extracomment>Sort by name descending</extracomment>
            <translation>Ada göre azalan sırala</translation>
        </message>
        <message id="kUfAddCard">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ekle</translation>
        </message>
        <message id="kUfRemoveCard">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kUfPhoto">
            <source>Zdjęcie</source>
            <extracomment>Photo</extracomment>
            <translation>Fotoğraf</translation>
        </message>
        <message id="kUfReadCard">
            <source>Odczyt karty</source>
            <extracomment>Read card</extracomment>
            <translation>Kartı oku</translation>
        </message>
        <message id="kUfSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistem</translation>
        </message>
        <message id="kUfNameComma">
            <source>Nazwisko, Imię</source>
            <extracomment>Surname, First name</extracomment>
            <translation>Soyadı, Adı</translation>
        </message>
        <message id="kUfCardOrIButton">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Kart/iButton</translation>
        </message>
        <message id="kUfModuleList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Modül listesi</translation>
        </message>
        <message id="kUfProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Program parolası</translation>
        </message>
        <message id="kUfBadProgramPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Hatalı program parolası</translation>
        </message>
        <message id="kUfReportCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Rapor oluşturuluyor</translation>
        </message>
        <message id="kUfNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>Sistemde PDF görüntüleyici bulunamadı</translation>
        </message>
        <message id="kUfReportFailed">
            <source>Nie można utworzyć raportu</source>
            <extracomment>Cannot create the report</extracomment>
            <translation>Rapor oluşturulamıyor</translation>
        </message>
        <message id="kUcTitle">
            <source>Dodawanie użytkowników</source>
            <extracomment>Adding users</extracomment>
            <translation>Kullanıcı ekleme</translation>
        </message>
        <message id="kUcCount">
            <source>Liczba nowych użytkowników</source>
            <extracomment>Number of new users</extracomment>
            <translation>Yeni kullanıcı sayısı</translation>
        </message>
        <message id="kUcTemplate">
            <source>Ustawienia jak </source>
            <extracomment>Settings as</extracomment>
            <translation>Ayarlar şuna göre </translation>
        </message>
        <message id="kUcCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Kod</translation>
        </message>
        <message id="kUcNoCode">
            <source>Brak kodu</source>
            <extracomment>Lack of code</extracomment>
            <translation>Kod yok</translation>
        </message>
        <message id="kUcUserIdCode">
            <source>Nr ID użytkownika</source>
            <extracomment>User ID number</extracomment>
            <translation>Kullanıcı ID numarası</translation>
        </message>
        <message id="kUcRandomCode">
            <source>Wygeneruj losowo</source>
            <extracomment>Random generate</extracomment>
            <translation>Rastgele oluştur</translation>
        </message>
        <message id="kUcDigits">
            <source>Liczba cyfr kodu</source>
            <extracomment>Number of code digits</extracomment>
            <translation>Kod basamak sayısı</translation>
        </message>
        <message id="kUcCreate">
            <source>Utwórz</source>
            <extracomment>Create</extracomment>
            <translation>Oluştur</translation>
        </message>
    </context>
    <context>
        <name>events</name>
        <message id="kEvGranted">
            <source>%s uprawnione %s</source>
            <extracomment>Access granted - %s %s</extracomment>
            <translation>%s yetkili %s</translation>
        </message>
        <message id="kEvEntryWord">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Giriş</translation>
        </message>
        <message id="kEvExitWord">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Çıkış</translation>
        </message>
        <message id="kEvThroughOpenDoor">
            <source>przy otwartych drzwiach</source>
            <extracomment>through opened door</extracomment>
            <translation>açık kapıdan</translation>
        </message>
        <message id="kEvResigned">
            <source>Rezygnacja z %s %s</source>
            <extracomment>Access granted - %s %s. Door not opened.</extracomment>
            <translation>%s vazgeçildi %s</translation>
        </message>
        <message id="kEvOfEntry">
            <source>wejścia</source>
            <extracomment>entry</extracomment>
            <translation>Girişten</translation>
        </message>
        <message id="kEvOfExit">
            <source>wyjścia</source>
            <extracomment>exit</extracomment>
            <translation>Çıkıştan</translation>
        </message>
        <message id="kEvButtonOpen">
            <source>Otwarcie drzwi przy pomocy przycisku nr %s</source>
            <extracomment>Door unlocking using button no %s</extracomment>
            <translation>%s no.lu butonla kapı açma</translation>
        </message>
        <message id="kEvForcedEntry">
            <source> Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation> Zorla giriş</translation>
        </message>
        <message id="kEvOutOfSchedule">
            <source>Próba otwarcia niezgodna z harmonogramem dostępu</source>
            <extracomment>Attempt to unlock out of schedule</extracomment>
            <translation>Erişim planına uymayan açma girişimi</translation>
        </message>
        <message id="kEvClosedAfterForced">
            <source>Zamknięcie drzwi po siłowym wejściu</source>
            <extracomment>Closing door after forced entry</extracomment>
            <translation>Zorla girişten sonra kapının kapanması</translation>
        </message>
        <message id="kEvClosedLongOpen">
            <source>Zamknięcie długo otwartych drzwi</source>
            <extracomment>Close too long open door</extracomment>
            <translation>Uzun süre açık kalan kapının kapanması</translation>
        </message>
        <message id="kEvLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Kapı uzun süre açık</translation>
        </message>
        <message id="kEvPassOpenDoor">
            <source>Przejście przy otwartych drzwiach</source>
            <extracomment>Passage through opened door</extracomment>
            <translation>Açık kapıdan geçiş</translation>
        </message>
        <message id="kEvPassFireAlarm">
            <source>Przejście przy otwartych drzwiach (alarm pożarowy)</source>
            <extracomment>Passage through opened door (fire alarm)</extracomment>
            <translation>Açık kapıdan geçiş (yangın alarmı)</translation>
        </message>
        <message id="kEvDenied">
            <source>Odmowa dostępu - %s. %s %s</source>
            <extracomment>Access denied - %s %s %s</extracomment>
            <translation>Erişim reddedildi - %s. %s %s</translation>
        </message>
        <message id="kEvEntry">
            <source>wejście</source>
            <extracomment>entry</extracomment>
            <translation>giriş</translation>
        </message>
        <message id="kEvExit">
            <source>wyjście</source>
            <extracomment>exit</extracomment>
            <translation>çıkış</translation>
        </message>
        <message id="kEvDotDoorBlocked">
            <source>. Przejście zablokowane</source>
            <extracomment>. Door blocked</extracomment>
            <translation>. Geçiş engelli</translation>
        </message>
        <message id="kEvDeniedShort">
            <source>Odmowa dostępu - %s.</source>
            <extracomment>Access denied - %s.</extracomment>
            <translation>Erişim reddedildi - %s.</translation>
        </message>
        <message id="kEvDeviceTamper">
            <source>Sabotaż urządzenia</source>
            <extracomment>Device tamper</extracomment>
            <translation>Cihaz sabotajı</translation>
        </message>
        <message id="kEvTerminalWord">
            <source>terminal</source>
            <extracomment>terminal</extracomment>
            <translation>terminal</translation>
        </message>
        <message id="kEvTamperEnd">
            <source>Koniec sabotażu</source>
            <extracomment>Tamper restore</extracomment>
            <translation>Sabotaj sonu</translation>
        </message>
        <message id="kEvNoReader">
            <source>Brak głowicy</source>
            <extracomment>Lack of reader</extracomment>
            <translation>Okuyucu kafa yok</translation>
        </message>
        <message id="kEvInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>bilgi girişi</translation>
        </message>
        <message id="kEvBufferInfo">
            <source>Informacja o stanie bufora zdarzeń</source>
            <extracomment>Event buffer information</extracomment>
            <translation>Olay arabelleği durumu bilgisi</translation>
        </message>
        <message id="kEvBuffer50">
            <source>bufor pełen w 50%</source>
            <extracomment>buffer filled in 50%</extracomment>
            <translation>arabellek yüzde 50 dolu</translation>
        </message>
        <message id="kEvBuffer90">
            <source>bufor pełen w 90%</source>
            <extracomment>buffer filled in 90%</extracomment>
            <translation>arabellek yüzde 90 dolu</translation>
        </message>
        <message id="kEvUnblocking">
            <source>%s odblokowania przejścia</source>
            <extracomment>%s of door unblocking</extracomment>
            <translation>Geçiş kilidi açma %s</translation>
        </message>
        <message id="kEvStart">
            <source>Włączenie</source>
            <extracomment>Start</extracomment>
            <translation>başladı</translation>
        </message>
        <message id="kEvEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>bitti</translation>
        </message>
        <message id="kEvModuleRestart">
            <source>Restart modułu</source>
            <extracomment>Module restart</extracomment>
            <translation>Modül yeniden başlatma</translation>
        </message>
        <message id="kEvProgram">
            <source>program</source>
            <extracomment>program</extracomment>
            <translation>program</translation>
        </message>
        <message id="kEvBlocking">
            <source>%s zablokowania przejścia</source>
            <extracomment>%s of door blocking</extracomment>
            <translation>Geçiş engelleme %s</translation>
        </message>
        <message id="kEvUserChange">
            <source>%s użytkownika</source>
            <extracomment>%s user</extracomment>
            <translation>Kullanıcı %s</translation>
        </message>
        <message id="kEvAdding">
            <source>Dodanie</source>
            <extracomment>Adding</extracomment>
            <translation>ekleme</translation>
        </message>
        <message id="kEvRemoving">
            <source>Usunięcie</source>
            <extracomment>Removing</extracomment>
            <translation>silme</translation>
        </message>
        <message id="kEvModifying">
            <source>Modyfikacja parametrów</source>
            <extracomment>Modification of parameters of</extracomment>
            <translation>parametre değişikliği</translation>
        </message>
        <message id="kEvConfigChange">
            <source>Zmiana konfiguracji modułu</source>
            <extracomment>Module configuration change</extracomment>
            <translation>Modül yapılandırma değişikliği</translation>
        </message>
        <message id="kEvServiceMode">
            <source>%s trybu serwisowego</source>
            <extracomment>%s of service mode</extracomment>
            <translation>Servis modu %s</translation>
        </message>
        <message id="kEvNewTime">
            <source>Ustawienie nowego czasu </source>
            <extracomment>Setting new time </extracomment>
            <translation>Yeni saat ayarı </translation>
        </message>
        <message id="kEvClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Saat arızası</translation>
        </message>
        <message id="kEvNewTimeCommand">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Yeni saat ayarlama komutu</translation>
        </message>
        <message id="kEvKeypadRestart">
            <source>Restart manipulatora/klawiatury</source>
            <extracomment>Keypad restart</extracomment>
            <translation>Tuş takımı yeniden başlatma</translation>
        </message>
        <message id="kEvNoKeypad">
            <source>Brak manipulatora/klawiatury</source>
            <extracomment>Lack of keypad</extracomment>
            <translation>Tuş takımı yok</translation>
        </message>
        <message id="kEvKeypadDetected">
            <source>Wykryto manipulator/klawiaturę</source>
            <extracomment>Keypad detected</extracomment>
            <translation>Tuş takımı algılandı</translation>
        </message>
        <message id="kEvGrantedNoDoor">
            <source>%s uprawnione bez kontroli stanu drzwi</source>
            <extracomment>Access granted - %s. Door status is not monitored</extracomment>
            <translation>%s yetkili, kapı durumu kontrolü yok</translation>
        </message>
        <message id="kEvDeniedNoDoor">
            <source>Odmowa dostępu - %s. Bez kontroli stanu drzwi</source>
            <extracomment>Access denied - %s. Door status is not monitored</extracomment>
            <translation>Erişim reddedildi - %s. Kapı durumu kontrolü yok</translation>
        </message>
        <message id="kEvAntiPassbackReset">
            <source>Skasowanie flagi Anti Passback</source>
            <extracomment>Anti Passback reset</extracomment>
            <translation>Anti Passback bayrağının silinmesi</translation>
        </message>
        <message id="kEvKeypadTamper">
            <source>Sabotaż manipulatora/klawiatury</source>
            <extracomment>Keypad tamper</extracomment>
            <translation>Tuş takımı sabotajı</translation>
        </message>
        <message id="kEvKeypadTamperEnd">
            <source>Koniec sabotażu manipulatora/klawiatury</source>
            <extracomment>End of keypad tamper</extracomment>
            <translation>Tuş takımı sabotajı sonu</translation>
        </message>
        <message id="kEvFireUnblock">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Yangın - geçiş kilidini aç</translation>
        </message>
        <message id="kEvAlarmBlock">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Alarm - geçişi engelle</translation>
        </message>
        <message id="kEvBell">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Zil sinyali</translation>
        </message>
        <message id="kEvAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>AC besleme arızası</translation>
        </message>
        <message id="kEvAcRestored">
            <source>Przywrócono zasilanie AC</source>
            <extracomment>AC supply restore</extracomment>
            <translation>AC besleme geri geldi</translation>
        </message>
        <message id="kEvLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Akü boşaldı</translation>
        </message>
        <message id="kEvBatteryOk">
            <source>Akumulator naładowany</source>
            <extracomment>Battery OK</extracomment>
            <translation>Akü şarjlı</translation>
        </message>
        <message id="kEvSummerEnded">
            <source>Zmiana czasu z letniego na zimowy</source>
            <extracomment>Summer time ended</extracomment>
            <translation>Yaz saatinden kış saatine geçiş</translation>
        </message>
        <message id="kEvSummerStarted">
            <source>Zmiana czasu z zimowego na letni</source>
            <extracomment>Summer time started</extracomment>
            <translation>Kış saatinden yaz saatine geçiş</translation>
        </message>
        <message id="kEvTerminalUnblocked">
            <source>Odblokowanie terminala</source>
            <extracomment>Terminal unblocked</extracomment>
            <translation>Terminal kilidinin açılması</translation>
        </message>
        <message id="kEvAntiScannerEnd">
            <source>Koniec funkcji Antyskaner</source>
            <extracomment>End of Anti-Scanner function</extracomment>
            <translation>Anti-tarayıcı işlevinin sonu</translation>
        </message>
        <message id="kEvEntriesLimit">
            <source>Odmowa dostępu z powodu przekroczenia limitu wejść</source>
            <extracomment>Access denied. Entries limit exceeded.</extracomment>
            <translation>Giriş sınırı aşıldığı için erişim reddedildi</translation>
        </message>
        <message id="kEvDiscontinuity">
            <source>!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!</source>
            <extracomment>!!! EVENTS DISCONTINUITY !!!</extracomment>
            <translation>!!! OLAY SÜREKSİZLİĞİ !!!</translation>
        </message>
        <message id="kEvPassage">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Geçiş</translation>
        </message>
        <message id="kEvAntiScanner">
            <source>Anty-Skaner</source>
            <extracomment>Anti-Scanner</extracomment>
            <translation>Anti-tarayıcı</translation>
        </message>
        <message id="kEvFiveAttempts">
            <source>Było 5 prób użycia nieznanego identyfikatora</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>Bilinmeyen tanımlayıcıyla 5 deneme yapıldı</translation>
        </message>
        <message id="kEvIButton">
            <source>pastylka %s</source>
            <extracomment>iButton %s</extracomment>
            <translation>iButton %s</translation>
        </message>
        <message id="kEvReaderDetected">
            <source>Wykryto głowicę</source>
            <extracomment>Reader detected</extracomment>
            <translation>Okuyucu kafa algılandı</translation>
        </message>
        <message id="kEvTerminalN">
            <source>terminal %s</source>
            <extracomment>terminal %s</extracomment>
            <translation>terminal %s</translation>
        </message>
        <message id="kEvModuleWord">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>modül</translation>
        </message>
        <message id="kEvRestartCommand">
            <source>Polecenie restartu modułu</source>
            <extracomment>Module restart command</extracomment>
            <translation>Modül yeniden başlatma komutu</translation>
        </message>
        <message id="kEvCodeChange">
            <source>Zmiana kodu użytkownika</source>
            <extracomment>User code change</extracomment>
            <translation>Kullanıcı kodu değişikliği</translation>
        </message>
        <message id="kEvCodeChangeAdmin">
            <source>Zmiana kodu użytkownika przy asyście administratora</source>
            <extracomment>Change user code with administrator assistance</extracomment>
            <translation>Yönetici yardımıyla kullanıcı kodu değişikliği</translation>
        </message>
        <message id="kEvCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Kullanıcı kodunun tutturulması</translation>
        </message>
        <message id="kEvCodeRecognised">
            <source>Trafiono kod użytkownika</source>
            <extracomment>User access code recognized</extracomment>
            <translation>Kullanıcı kodu tutturuldu</translation>
        </message>
        <message id="kEvIdChange">
            <source>Zmiana ID użytkownika</source>
            <extracomment>User ID change</extracomment>
            <translation>Kullanıcı ID değişikliği</translation>
        </message>
        <message id="kEvTerminalCap">
            <source>Terminal</source>
            <extracomment>Terminal</extracomment>
            <translation>Terminal</translation>
        </message>
        <message id="kEvInput1">
            <source>wejście nr 1</source>
            <extracomment>input 1</extracomment>
            <translation>giriş no. 1</translation>
        </message>
        <message id="kEvInput2">
            <source>wejście nr 2</source>
            <extracomment>input 2</extracomment>
            <translation>giriş no. 2</translation>
        </message>
        <message id="kEvInput3">
            <source>wejście nr 3</source>
            <extracomment>input 3</extracomment>
            <translation>giriş no. 3</translation>
        </message>
        <message id="kEvInput4">
            <source>wejście nr 4</source>
            <extracomment>input No. 4</extracomment>
            <translation>giriş no. 4</translation>
        </message>
        <message id="kEvInput5">
            <source>wejście nr 5</source>
            <extracomment>input No. 5</extracomment>
            <translation>giriş no. 5</translation>
        </message>
        <message id="kEvDoorUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Geçiş kilidinin açılması</translation>
        </message>
        <message id="kEvDallasReader">
            <source>c. Dallas %s</source>
            <extracomment>Dallas reader %s</extracomment>
            <translation>Dallas o. %s</translation>
        </message>
        <message id="kEvTerminalCard">
            <source>terminal %s karta</source>
            <extracomment>terminal %s card</extracomment>
            <translation>terminal %s kart</translation>
        </message>
        <message id="kEvTerminalCode">
            <source>terminal %s kod</source>
            <extracomment>terminal %s code</extracomment>
            <translation>terminal %s kod</translation>
        </message>
        <message id="kEvTerminalCardCode">
            <source>terminal %s karta + kod</source>
            <extracomment>terminal %s card + code</extracomment>
            <translation>terminal %s kart + kod</translation>
        </message>
        <message id="kEvAtOpenDoor">
            <source>przy otwartych drzwiach </source>
            <extracomment>at open door </extracomment>
            <translation>açık kapıda </translation>
        </message>
        <message id="kEvAntiPassback">
            <source>Anti passback</source>
            <extracomment>Anti passback</extracomment>
            <translation>Anti passback</translation>
        </message>
        <message id="kEvOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>görev</translation>
        </message>
        <message id="kEvInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Giriş %d</translation>
        </message>
        <message id="kEvDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Geçiş engelli</translation>
        </message>
        <message id="kEvSluice">
            <source>śluza</source>
            <extracomment>sluice</extracomment>
            <translation>hava kilidi</translation>
        </message>
        <message id="kEvTimeParameter">
            <source>parametr czasowy</source>
            <extracomment>Time parameter</extracomment>
            <translation>zaman parametresi</translation>
        </message>
        <message id="kEvUnknownUser">
            <source>Użytkownik o  id %00000.5d</source>
            <extracomment>User with  id %00000.5d</extracomment>
            <translation>Kullanıcı  id %00000.5d</translation>
        </message>
        <message id="kEvConfigOpened">
            <source>Otwarcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file opened</extracomment>
            <translation>Yapılandırma dosyasının açılması</translation>
        </message>
        <message id="kEvConfigClosed">
            <source>Zamknięcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file closed</extracomment>
            <translation>Yapılandırma dosyasının kapanması</translation>
        </message>
        <message id="kEvDataReadout">
            <source>Odczyt danych</source>
            <extracomment>Data readout</extracomment>
            <translation>Veri okuma</translation>
        </message>
        <message id="kEvDataSaving">
            <source>Zapis danych</source>
            <extracomment>Data saving</extracomment>
            <translation>Veri yazma</translation>
        </message>
        <message id="kEvSystemIdChanged">
            <source>Zmieniono identyfikator systemu</source>
            <extracomment>System identifier changed</extracomment>
            <translation>Sistem tanımlayıcısı değiştirildi</translation>
        </message>
        <message id="kEvAlarmHandled">
            <source>Obsłużenie alarmu</source>
            <extracomment>Alarm checking</extracomment>
            <translation>Alarm işlendi</translation>
        </message>
        <message id="kEvStoreFailed">
            <source>Baza zdarzeń %s nie przyjmuje zdarzeń: %s. Zdarzenia nie zapisane pozostają w modułach i zostaną odczytane ponownie.</source>
            <extracomment>The event database %s does not take events: %s. Events not stored stay in the modules and will be read again.</extracomment>
            <translation>%s olay veritabanı olayları kabul etmiyor: %s. Kaydedilmeyen olaylar modüllerde kalır ve yeniden okunacaktır.</translation>
        </message>
        <message id="kEvMemoryOverrun">
            <source>Nadpisane w pamięci modułu nieodczytane zdarzenia: %d</source>
            <extracomment>Unread events overwritten in the module memory: %d</extracomment>
            <translation>Modül belleğinde üzerine yazılan okunmamış olaylar: %d</translation>
        </message>
        <message id="kEvUnknownKind">
            <source>Nieznane zdarzenie (kod %d)</source>
            <extracomment>Unknown event (code %d)</extracomment>
            <translation>Bilinmeyen olay (kod %d)</translation>
        </message>
        <message id="kEvUnknownDetail">
            <source>%s (kod %d)</source>
            <extracomment>%s (code %d)</extracomment>
            <translation>%s (kod %d)</translation>
        </message>
        <message id="kEvProgramEvent">
            <source>Zdarzenie programu</source>
            <extracomment>Program event</extracomment>
            <translation>Program olayı</translation>
        </message>
        <message id="kKindGranted">
            <source> Przejście uprawnione</source>
            <extracomment> Access granted</extracomment>
            <translation> Yetkili geçiş</translation>
        </message>
        <message id="kKindResigned">
            <source> Rezygnacja z przejścia</source>
            <extracomment> Access granted. Door not opened. </extracomment>
            <translation> Geçişten vazgeçme</translation>
        </message>
        <message id="kKindButton">
            <source> Przejście uprawnione po użyciu przycisku</source>
            <extracomment> Authorized open after door unlocking by using a button</extracomment>
            <translation> Buton kullanıldıktan sonra yetkili geçiş</translation>
        </message>
        <message id="kKindForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Zorla giriş</translation>
        </message>
        <message id="kKindDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Erişim reddedildi</translation>
        </message>
        <message id="kKindFiveAttempts">
            <source>5 prób użycia nieznanego identyfikatora</source>
            <extracomment> 5 invalid attempts</extracomment>
            <translation>Bilinmeyen tanımlayıcıyla 5 deneme</translation>
        </message>
        <message id="kKindModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Modül sabotajı</translation>
        </message>
        <message id="kKindInfoInput">
            <source> Uaktywnienie wejścia informacyjnego</source>
            <extracomment> Information input triggered</extracomment>
            <translation> Bilgi girişinin etkinleşmesi</translation>
        </message>
        <message id="kKindUnblocking">
            <source> Włączenie/wyłączenie odblokowania przejścia</source>
            <extracomment>Door unblocking start/end</extracomment>
            <translation> Geçiş kilidi açmanın başlangıcı/bitişi</translation>
        </message>
        <message id="kKindRestart">
            <source> Restart modułu</source>
            <extracomment> Module restart</extracomment>
            <translation> Modül yeniden başlatma</translation>
        </message>
        <message id="kKindBlocking">
            <source> Włączenie/wyłączenie zablokowania przejścia</source>
            <extracomment>Door blocking start/end</extracomment>
            <translation> Geçiş engellemenin başlangıcı/bitişi</translation>
        </message>
        <message id="kKindUsersData">
            <source> Dane użytkowników</source>
            <extracomment>Users data</extracomment>
            <translation> Kullanıcı verileri</translation>
        </message>
        <message id="kKindServiceMode">
            <source> Włączenie/wyłączenie trybu serwisowego</source>
            <extracomment> Service mode start/end</extracomment>
            <translation> Servis modunun başlangıcı/bitişi</translation>
        </message>
        <message id="kKindClock">
            <source> Zegar</source>
            <extracomment> Clock</extracomment>
            <translation> Saat</translation>
        </message>
        <message id="kKindTerminalState">
            <source> Stan terminala</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation> Terminal durumu</translation>
        </message>
        <message id="kKindAcState">
            <source> Stan zasilania sieciowego</source>
            <extracomment>AC power supply state</extracomment>
            <translation> Şebeke besleme durumu</translation>
        </message>
        <message id="kKindBatteryState">
            <source>Stan akumulatora</source>
            <extracomment>Battery state</extracomment>
            <translation>Akü durumu</translation>
        </message>
        <message id="kSelectAll">
            <source>Zaznacz wszystko</source>
            <extracomment>Select all</extracomment>
            <translation>Tümünü seç</translation>
        </message>
        <message id="kDeselectAll">
            <source>Odznacz wszystko</source>
            <extracomment>Deselect all</extracomment>
            <translation>Seçimi kaldır</translation>
        </message>
        <message id="kEvColDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Tarih</translation>
        </message>
        <message id="kEvColTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Saat</translation>
        </message>
        <message id="kEvColEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Olaylar</translation>
        </message>
        <message id="kEvColUser">
            <source>Użytkownik</source>
            <extracomment>User</extracomment>
            <translation>Kullanıcı</translation>
        </message>
        <message id="kEvColDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Ayrıntılar</translation>
        </message>
        <message id="kEvColModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Modül adı</translation>
        </message>
        <message id="kEvColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Adres</translation>
        </message>
        <message id="kEvColPayroll">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>Sicil no.</translation>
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
            <translation>Bekleyin</translation>
        </message>
        <message id="kEvOpeningDatabase">
            <source>Trwa otwieranie bazy zdarzeń</source>
            <extracomment>Loading data from database</extracomment>
            <translation>Olay veritabanı açılıyor</translation>
        </message>
        <message id="kEvFilterOn">
            <source>Filtr zdarzeń włączony</source>
            <extracomment>Event filter enabled</extracomment>
            <translation>Olay filtresi açık</translation>
        </message>
        <message id="kEvFilterKinds">
            <source>Typy zdarzeń: %d z %d</source>
            <extracomment>Event kinds: %d of %d</extracomment>
            <translation>Olay türleri: %d / %d</translation>
        </message>
        <message id="kEvFilterUsers">
            <source>Użytkownicy: %s</source>
            <extracomment>Users: %s</extracomment>
            <translation>Kullanıcılar: %s</translation>
        </message>
        <message id="kEvFilterUserList">
            <source>Użytkownicy z listy: %d, grupy: %d</source>
            <extracomment>Users from the list: %d, groups: %d</extracomment>
            <translation>Listedeki kullanıcılar: %d, gruplar: %d</translation>
        </message>
        <message id="kEvFilterModules">
            <source>Moduły: %s</source>
            <extracomment>Modules: %s</extracomment>
            <translation>Modüller: %s</translation>
        </message>
        <message id="kEvFilterFrom">
            <source>Od %s</source>
            <extracomment>From %s</extracomment>
            <translation>Başlangıç %s</translation>
        </message>
        <message id="kEvFilterTo">
            <source>Do %s</source>
            <extracomment>To %s</extracomment>
            <translation>Bitiş %s</translation>
        </message>
        <message id="kEvSelectEvents">
            <source>Wybierz zdarzenia!</source>
            <extracomment>Select events!</extracomment>
            <translation>Olayları seçin!</translation>
        </message>
        <message id="kEvAllSystemUsers">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Tüm sistem kullanıcıları</translation>
        </message>
        <message id="kEvNewFilter">
            <source>Nowy filtr</source>
            <extracomment>New filter</extracomment>
            <translation>Yeni filtre</translation>
        </message>
        <message id="kEvChooseFilter">
            <source>Wybierz filtr</source>
            <extracomment>Choose a filter</extracomment>
            <translation>Bir filtre seçin</translation>
        </message>
        <message id="kEvDeleteFilterAsk">
            <source>Czy usunąć filtr zdarzeń &quot;%s&quot;?</source>
            <extracomment>Delete the event filter &quot;%s&quot;?</extracomment>
            <translation>&quot;%s&quot; olay filtresi silinsin mi?</translation>
        </message>
        <message id="kEvTotalLabel">
            <source> Całkowita liczba zdarzeń: </source>
            <extracomment>Total events number: </extracomment>
            <translation> Toplam olay sayısı: </translation>
        </message>
        <message id="kEvMemoryFile">
            <source>%s (Memory:%d) --&gt; File:%s</source>
            <extracomment>%s (Memory:%d) --&gt; File:%s</extracomment>
            <translation>%s (Bellek:%d) --&gt; Dosya:%s</translation>
        </message>
        <message id="kEvToReadLabel">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Alınacak olay sayısı: </translation>
        </message>
        <message id="kEvTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>İzleme</translation>
        </message>
        <message id="kEvTrackingHint">
            <source>Włączenie/wyłączenie śledzenia zdarzeń</source>
            <extracomment>Events tracking enable/disable</extracomment>
            <translation>Olay izlemeyi aç/kapat</translation>
        </message>
        <message id="kEvReadoutHint">
            <source>Włączenie/wyłączenie pobierania zdarzeń</source>
            <extracomment>Events readout enable/disable</extracomment>
            <translation>Olay almayı aç/kapat</translation>
        </message>
        <message id="kEvMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Olaylar</translation>
        </message>
        <message id="kEvMenuFilter">
            <source>Filtr zdarzeń</source>
            <extracomment>Event filter</extracomment>
            <translation>Olay filtresi</translation>
        </message>
        <message id="kEvMenuBackup">
            <source>Eksportuj</source>
            <extracomment>Export</extracomment>
            <translation>Dışa aktar</translation>
        </message>
        <message id="kEvMenuColours">
            <source>Kolory zdarzeń</source>
            <extracomment>Event colours</extracomment>
            <translation>Olay renkleri</translation>
        </message>
        <message id="kEvMenuExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Dışa aktarma</translation>
        </message>
        <message id="kEvMenuExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Olayları %s biçiminde dışa aktar</translation>
        </message>
        <message id="kEvMenuToRead">
            <source>Zdarzenia do pobrania</source>
            <extracomment>Events to read</extracomment>
            <translation>Alınacak olaylar</translation>
        </message>
        <message id="kEvMenuPresence">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Devam raporu</translation>
        </message>
        <message id="kEvMenuPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Devam kontrolü</translation>
        </message>
        <message id="kEvMenuPreview">
            <source>Podgląd</source>
            <extracomment>Preview</extracomment>
            <translation>Önizleme</translation>
        </message>
        <message id="kEvMenuUserPreview">
            <source>Podgląd użytkownika</source>
            <extracomment>User preview</extracomment>
            <translation>Kullanıcı önizlemesi</translation>
        </message>
        <message id="kEvMenuReports">
            <source>Raporty</source>
            <extracomment>Reports</extracomment>
            <translation>Raporlar</translation>
        </message>
        <message id="kEvMenuMakeReport">
            <source>Wykonaj raport</source>
            <extracomment>Make a report</extracomment>
            <translation>Rapor oluştur</translation>
        </message>
        <message id="kEvMenuArchive">
            <source>Eksport do archiwum</source>
            <extracomment>Export to the archive</extracomment>
            <translation>Arşive dışa aktar</translation>
        </message>
        <message id="kEvToReadTitle">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Alınacak olay sayısı: </translation>
        </message>
        <message id="kEvEventTypes">
            <source>Typy zdarzeń</source>
            <extracomment>Event types</extracomment>
            <translation>Olay türleri</translation>
        </message>
        <message id="kEvInvert">
            <source>Odwróć zaznaczenie</source>
            <extracomment>Invert selection</extracomment>
            <translation>Seçimi tersine çevir</translation>
        </message>
        <message id="kEvApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Uygula</translation>
        </message>
        <message id="kEvReset">
            <source>Resetuj</source>
            <extracomment>Reset</extracomment>
            <translation>Sıfırla</translation>
        </message>
        <message id="kEvCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kEvSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Kaydet</translation>
        </message>
        <message id="kEvDelete">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kEvUsersBox">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Kullanıcılar</translation>
        </message>
        <message id="kEvModulesBox">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modüller</translation>
        </message>
        <message id="kEvFromDate">
            <source>Od</source>
            <extracomment>From</extracomment>
            <translation>Başlangıç</translation>
        </message>
        <message id="kEvToDate">
            <source>Do</source>
            <extracomment>To</extracomment>
            <translation>Bitiş</translation>
        </message>
        <message id="kEvProgramEvents">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Program olayları</translation>
        </message>
        <message id="kEvWindowTitle">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Olaylar</translation>
        </message>
        <message id="kEvDateRange">
            <source>Zakres dat</source>
            <extracomment>Date range</extracomment>
            <translation>Tarih aralığı</translation>
        </message>
        <message id="kEvSavedFilters">
            <source>Zapisane filtry</source>
            <extracomment>Saved filters</extracomment>
            <translation>Kayıtlı filtreler</translation>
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
            <translation>Kapı uzun süre açık</translation>
        </message>
        <message id="kAlDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Geçiş engelli</translation>
        </message>
        <message id="kAlForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Zorla giriş</translation>
        </message>
        <message id="kAlScan">
            <source>Próba skanowania</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>Tarama girişimi</translation>
        </message>
        <message id="kAlService">
            <source>Włączenie trybu serwisowego</source>
            <extracomment>Start of service mode</extracomment>
            <translation>Servis modu başladı</translation>
        </message>
        <message id="kAlClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Saat arızası</translation>
        </message>
        <message id="kAlNoTerminal">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Terminal yok</translation>
        </message>
        <message id="kAlModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Modül sabotajı</translation>
        </message>
        <message id="kAlBuf50">
            <source>Bufor zdarzeń zapełniony w 50%</source>
            <extracomment>Event log 50% filled</extracomment>
            <translation>Olay arabelleği yüzde 50 dolu</translation>
        </message>
        <message id="kAlBuf90">
            <source>Bufor zdarzeń zapełniony w 90%</source>
            <extracomment>Event log 90% filled</extracomment>
            <translation>Olay arabelleği yüzde 90 dolu</translation>
        </message>
        <message id="kAlDoorUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Geçiş kilidi açık</translation>
        </message>
        <message id="kAlAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>AC besleme arızası</translation>
        </message>
        <message id="kAlLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Akü boşaldı</translation>
        </message>
        <message id="kAlNoBattery">
            <source>Brak akumulatora</source>
            <extracomment>Lack of battery</extracomment>
            <translation>Akü yok</translation>
        </message>
        <message id="kAlDoorOpen">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Kapı açık</translation>
        </message>
        <message id="kAlTerminalTamper">
            <source>Sabotaż terminala</source>
            <extracomment>Keypad/reader tamper</extracomment>
            <translation>Terminal sabotajı</translation>
        </message>
        <message id="kAlOutput1">
            <source>Wyjście 1</source>
            <extracomment>Output 1</extracomment>
            <translation>Çıkış 1</translation>
        </message>
        <message id="kAlOutput2">
            <source>Wyjście 2</source>
            <extracomment>Output 2</extracomment>
            <translation>Çıkış 2</translation>
        </message>
        <message id="kAlRelay">
            <source>Przekaźnik</source>
            <extracomment>Relay</extracomment>
            <translation>Röle</translation>
        </message>
        <message id="kAlPowerGroup">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Besleme durumu</translation>
        </message>
        <message id="kAlTerminalsGroup">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Terminallerin durumu</translation>
        </message>
        <message id="kAlDoorGroup">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Geçiş durumu</translation>
        </message>
        <message id="kAlIoGroup">
            <source>Stan wejść, wyjść, przekaźnika</source>
            <extracomment>Inputs, outputs, relay state</extracomment>
            <translation>Giriş, çıkış ve röle durumu</translation>
        </message>
        <message id="kAlWindowCaption">
            <source>Sygnalizacja stanow alarmowych</source>
            <extracomment>Alarm state signalling</extracomment>
            <translation>Alarm durumlarının bildirimi</translation>
        </message>
        <message id="kAlNoSoundDevice">
            <source>Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie</source>
            <extracomment>No sound device – signalling on the screen only</extracomment>
            <translation>Ses cihazı yok - bildirim yalnızca ekranda</translation>
        </message>
        <message id="kAlPopupSetting">
            <source>Pokaż okno przy alarmie</source>
            <extracomment>Show the window on an alarm</extracomment>
            <translation>Alarmda pencereyi göster</translation>
        </message>
        <message id="kAlSoundSetting">
            <source>Sygnalizacja dźwiękowa</source>
            <extracomment>Sound signalling</extracomment>
            <translation>Sesli bildirim</translation>
        </message>
        <message id="kAlSoundFile">
            <source>Plik dźwięku</source>
            <extracomment>Sound file</extracomment>
            <translation>Ses dosyası</translation>
        </message>
        <message id="kAlWavFilter">
            <source>Plik (*.wav)</source>
            <extracomment>File (*.wav)</extracomment>
            <translation>Dosya (*.wav)</translation>
        </message>
        <message id="kAlAcknowledgeHint">
            <source>Potwierdź</source>
            <extracomment>Acknowledge</extracomment>
            <translation>Onayla</translation>
        </message>
        <message id="kAlAlarmModules">
            <source>Moduły z niepotwierdzonymi alarmami</source>
            <extracomment>Modules with unacknowledged alarms</extracomment>
            <translation>Onaylanmamış alarmı olan modüller</translation>
        </message>
        <message id="kAlNotifyBody">
            <source>Moduł %d  %s</source>
            <extracomment>Module %d  %s</extracomment>
            <translation>Modül %d  %s</translation>
        </message>
        <message id="kAlChooseSound">
            <source>Wybierz dźwięk alarmu</source>
            <extracomment>Choose the alarm sound</extracomment>
            <translation>Alarm sesini seçin</translation>
        </message>
        <message id="kAlSettingsGroup">
            <source>Sygnalizacja</source>
            <extracomment>Signalling</extracomment>
            <translation>Bildirim</translation>
        </message>
        <message id="kAlSoundUnplayable">
            <source>Nie można odtworzyć pliku %s; gra wbudowany dźwięk</source>
            <extracomment>Cannot play the file %s; the built-in sound plays</extracomment>
            <translation>%s dosyası çalınamıyor; yerleşik ses çalınıyor</translation>
        </message>
        <message id="kCentralProgressNotSite">
            <source>wiersz postępu źródła %s nie należy do tego obiektu</source>
            <extracomment>the progress row of source %s is not this site's</extracomment>
            <translation>%s kaynağının ilerleme satırı bu tesise ait değil</translation>
        </message>
        <message id="kCentralDiverged">
            <source>lokalny wiersz %d nie jest wierszem zapisanym jako znacznik (baza odtworzona, zastąpiona albo zmieniona)</source>
            <extracomment>the local row %d is not the row stored as the mark (the database was restored, replaced or changed)</extracomment>
            <translation>%d yerel satırı işaret olarak kaydedilen satır değil (veritabanı geri yüklenmiş, değiştirilmiş veya başkasıyla değiştirilmiş)</translation>
        </message>
        <message id="kCentralMarkBack">
            <source>znacznik źródła %s cofnął się</source>
            <extracomment>the mark of source %s went back</extracomment>
            <translation>%s kaynağının işareti geri gitti</translation>
        </message>
        <message id="kCentralLocalUnreadable">
            <source>nie można odczytać bazy zdarzeń</source>
            <extracomment>the event database cannot be read</extracomment>
            <translation>olay veritabanı okunamıyor</translation>
        </message>
        <message id="kCentralGroup">
            <source>Centralny magazyn zdarzeń</source>
            <extracomment>Central event store</extracomment>
            <translation>Merkezi olay deposu</translation>
        </message>
        <message id="kCentralConninfo">
            <source>Połączenie (conninfo):</source>
            <extracomment>Connection (conninfo):</extracomment>
            <translation>Bağlantı (conninfo):</translation>
        </message>
        <message id="kCentralPushOn">
            <source>Wysyłaj zdarzenia do magazynu centralnego</source>
            <extracomment>Push the events into the central store</extracomment>
            <translation>Olayları merkezi depoya gönder</translation>
        </message>
        <message id="kCentralPasswordRefused">
            <source>Tekst połączenia zawiera hasło. Zapisz hasło w ~/.pgpass albo użyj certyfikatu klienta; ustawień magazynu centralnego nie zapisano.</source>
            <extracomment>The connection text holds a password. Keep the password in ~/.pgpass or use a client certificate; the central store settings were not saved.</extracomment>
            <translation>Bağlantı metni bir parola içeriyor. Parolayı ~/.pgpass dosyasında tutun veya bir istemci sertifikası kullanın; merkezi depo ayarları kaydedilmedi.</translation>
        </message>
        <message id="kCentralStatusWaiting">
            <source>Centrala: czeka %d zdarzenie|Centrala: czekają %d zdarzenia|Centrala: czeka %d zdarzeń</source>
            <extracomment>Central store: %d event waiting|Central store: %d events waiting</extracomment>
            <translation>Merkez: %d olay bekliyor|Merkez: %d olay bekliyor</translation>
        </message>
        <message id="kCentralStatusStarting">
            <source>Centrala: łączenie</source>
            <extracomment>Central store: connecting</extracomment>
            <translation>Merkez: bağlanıyor</translation>
        </message>
        <message id="kCentralStatusError">
            <source>%s; ostatni błąd: %s</source>
            <extracomment>%s; last error: %s</extracomment>
            <translation>%s; son hata: %s</translation>
        </message>
        <message id="kCentralStatusSent">
            <source>Centrala: wszystko wysłane</source>
            <extracomment>Central store: every event sent</extracomment>
            <translation>Merkez: tümü gönderildi</translation>
        </message>
    </context>
    <context>
        <name>schedules</name>
        <message id="kSchDailyLimit">
            <source>Wyczerpano limit schematów dziennych!</source>
            <extracomment>Daily schedule limit exhausted!</extracomment>
            <translation>Günlük plan sınırı doldu!</translation>
        </message>
        <message id="kSchExists">
            <source>Podany schemat czasowy już istnieje</source>
            <extracomment>Entered schedule already exist</extracomment>
            <translation>Girilen zaman planı zaten var</translation>
        </message>
        <message id="kSchDailyDefaultName">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Günlük pl. </translation>
        </message>
        <message id="kSchDeleteDaily">
            <source>Czy usunąć schemat dzienny?</source>
            <extracomment>Remove daily schedule?</extracomment>
            <translation>Günlük plan silinsin mi?</translation>
        </message>
        <message id="kSchFrameNotAdded">
            <source>Nie można dodać ramki czasowej</source>
            <extracomment>Time slot cennot be added</extracomment>
            <translation>Zaman dilimi eklenemiyor</translation>
        </message>
        <message id="kSchFrameCounters">
            <source>Liczba ramek czasowych %d   pozostało wolnych %d</source>
            <extracomment>Number of time slots %d   remained available %d</extracomment>
            <translation>Zaman dilimi sayısı %d   kalan boş %d</translation>
        </message>
        <message id="kSchDailyMissing">
            <source>Schemat dzienny %d nie istnieje</source>
            <extracomment>Daily schedule %d does not exist</extracomment>
            <translation>%d günlük planı yok</translation>
        </message>
        <message id="kSchFrameMissing">
            <source>Ramka %d nie istnieje</source>
            <extracomment>Frame %d does not exist</extracomment>
            <translation>%d dilimi yok</translation>
        </message>
        <message id="kSchInvalidTime">
            <source>Niepoprawny czas ramki (od 00:00 do 23:59, do najpóźniej 24:00)</source>
            <extracomment>Invalid frame time (from 00:00 to 23:59, to 24:00 at the latest)</extracomment>
            <translation>Hatalı dilim saati (00:00 ile 23:59 arası, en geç 24:00'e kadar)</translation>
        </message>
        <message id="kSchDailyUsedBy">
            <source>Schemat dzienny %s jest używany w schematach tygodniowych: %s.Te dni otrzymają brak dostępu.</source>
            <extracomment>Daily schedule %s is used in the weekly schedules: %s.
Those days will get no access.</extracomment>
            <translation>%s günlük planı şu haftalık planlarda kullanılıyor: %s.
Bu günlerde erişim olmayacak.</translation>
        </message>
        <message id="kSchWeeklyLimit">
            <source>Wyczerpano limit schematów tygodniowych!</source>
            <extracomment>Weekly schedule limit is finished</extracomment>
            <translation>Haftalık plan sınırı doldu!</translation>
        </message>
        <message id="kSchWeeklyDefaultName">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Haftalik pl. </translation>
        </message>
        <message id="kSchWeeklyUsedByUsers">
            <source>Schemat %s został już przydzielony użytkownikom!Usunięcie schematu spowoduje ustawienie brak dostępu tym użytkownikom.</source>
            <extracomment>Schedule %s has already been assigned to users!
Removing the schedule will set no access for those users.</extracomment>
            <translation>%s planı zaten kullanıcılara atanmış!
Planın silinmesi bu kullanıcıların erişimini kaldıracak.</translation>
        </message>
        <message id="kSchWeeklyUsedByDoor">
            <source>Schemat %s jest wykorzystywany do sterowania odblokowaniem/zablokowaniem przejścia!</source>
            <extracomment>Schedule %s controls the door unblocking/blocking!</extracomment>
            <translation>%s planı geçiş kilidi açma/engellemeyi kontrol etmek için kullanılıyor!</translation>
        </message>
        <message id="kSchDeleteWeekly">
            <source>Czy usunąć schemat tygodniowy?</source>
            <extracomment>Remove weekly schedule?</extracomment>
            <translation>Haftalık plan silinsin mi?</translation>
        </message>
        <message id="kSchAttention">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Dikkat!</translation>
        </message>
        <message id="kSchWeeklyCounters">
            <source>Liczba schematów tygodniowych %d   pozostało wolnych %d</source>
            <extracomment>Number of weekly schedules %d   remained available %d</extracomment>
            <translation>Haftalık plan sayısı %d   kalan boş %d</translation>
        </message>
        <message id="kSchWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>%d haftalık planı yok</translation>
        </message>
        <message id="kSchWeeklyForDoor">
            <source>Schemat %s steruje przejściem i nie może być przydzielony użytkownikom</source>
            <extracomment>Schedule %s controls the passage and cannot be assigned to users</extracomment>
            <translation>%s planı geçişi kontrol ediyor ve kullanıcılara atanamaz</translation>
        </message>
        <message id="kSchUserMissing">
            <source>Użytkownik %d nie istnieje</source>
            <extracomment>User %d does not exist</extracomment>
            <translation>%d kullanıcısı yok</translation>
        </message>
        <message id="kSchGroupMissing">
            <source>Grupa %d nie istnieje</source>
            <extracomment>Group %d does not exist</extracomment>
            <translation>%d grubu yok</translation>
        </message>
        <message id="kSchModuleMissing">
            <source>Moduł o adresie %d nie istnieje</source>
            <extracomment>The module of address %d does not exist</extracomment>
            <translation>%d adresli modül yok</translation>
        </message>
        <message id="kSchAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Erişim</translation>
        </message>
        <message id="kSchNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Erişim yok</translation>
        </message>
        <message id="kSchNoChange">
            <source>   -----</source>
            <extracomment>   -----</extracomment>
            <translation>   -----</translation>
        </message>
        <message id="kSchDoorOpenAllDay">
            <source>Przejście otwarte cały czas</source>
            <extracomment>Passage open all the time</extracomment>
            <translation>Geçiş sürekli açık</translation>
        </message>
        <message id="kSchDoorClosedAllDay">
            <source>Przejście zamknięte cały czas</source>
            <extracomment>Passage closed all the time</extracomment>
            <translation>Geçiş sürekli kapalı</translation>
        </message>
        <message id="kSchExceptionDefaultName">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Istisna</translation>
        </message>
        <message id="kSchNotContinuous">
            <source>Nie można utworzyć wyjątku ponieważzaznaczony przedział czasu nie jest ciągły!</source>
            <extracomment>Cannot create an exception because
the marked time span is not continuous!</extracomment>
            <translation>İstisna oluşturulamıyor çünkü
işaretlenen zaman aralığı kesintisiz değil!</translation>
        </message>
        <message id="kSchEnterExceptionName">
            <source>Wprowadź nazwę wyjątku!</source>
            <extracomment>Enter the exception name!</extracomment>
            <translation>İstisnanın adını girin!</translation>
        </message>
        <message id="kSchEnterCorrectDate">
            <source>Wprowadź poprawną datę!</source>
            <extracomment>Enter the correct date!</extracomment>
            <translation>Doğru bir tarih girin!</translation>
        </message>
        <message id="kSchExcDailyDefaultName">
            <source>Sch. dzienny wyj. </source>
            <extracomment>Exceptional daily schedule</extracomment>
            <translation>Günlük ist. </translation>
        </message>
        <message id="kSchDeleteExcDaily">
            <source>Czy usunąć wyjątkowy schemat dzienny?</source>
            <extracomment>Remove exceptional daily schedule?</extracomment>
            <translation>İstisnai günlük plan silinsin mi?</translation>
        </message>
        <message id="kSchExceptionLimit">
            <source>Wyczerpano limit wyjątków!</source>
            <extracomment>The exception limit has been reached!</extracomment>
            <translation>İstisna sınırı doldu!</translation>
        </message>
        <message id="kSchExcScheduleLimit">
            <source>Wyczerpano limit wyjątkowych schematów dziennych!</source>
            <extracomment>The limit of exceptional daily schedules has been reached!</extracomment>
            <translation>İstisnai günlük plan sınırı doldu!</translation>
        </message>
        <message id="kSchExcFrameLimit">
            <source>Wyczerpano limit wyjątkowych ramek czasowych!</source>
            <extracomment>The limit of exceptional time frames has been reached!</extracomment>
            <translation>İstisnai zaman dilimi sınırı doldu!</translation>
        </message>
        <message id="kSchEndBeforeStart">
            <source>Koniec wyjątku nie może być wcześniejszy niż jego początek!</source>
            <extracomment>The end of an exception cannot be earlier than its start!</extracomment>
            <translation>İstisnanın bitişi başlangıcından önce olamaz!</translation>
        </message>
        <message id="kSchExceptionMissing">
            <source>Wyjątek %d nie istnieje</source>
            <extracomment>Exception %d does not exist</extracomment>
            <translation>%d istisnası yok</translation>
        </message>
        <message id="kSchExcScheduleMissing">
            <source>Wyjątkowy schemat dzienny %d nie istnieje</source>
            <extracomment>Exceptional daily schedule %d does not exist</extracomment>
            <translation>%d istisnai günlük planı yok</translation>
        </message>
        <message id="kSchExcFrameAfterEnd">
            <source>Ostatnia ramka kończy się o północy: nie można dodać następnej</source>
            <extracomment>The last frame ends at midnight: no further one can be added</extracomment>
            <translation>Son dilim gece yarısında bitiyor: başka dilim eklenemez</translation>
        </message>
        <message id="kSchNoMarkedDays">
            <source>Nie zaznaczono żadnego dnia</source>
            <extracomment>No day is marked</extracomment>
            <translation>Hiçbir gün işaretlenmedi</translation>
        </message>
        <message id="kSchDayMon">
            <source>Pn</source>
            <extracomment>Mo</extracomment>
            <translation>Pt</translation>
        </message>
        <message id="kSchDayMon+1">
            <source>Wt</source>
            <extracomment>Tu</extracomment>
            <translation>Sa</translation>
        </message>
        <message id="kSchDayMon+2">
            <source>Śr</source>
            <extracomment>We</extracomment>
            <translation>Ça</translation>
        </message>
        <message id="kSchDayMon+3">
            <source>Cz</source>
            <extracomment>Th</extracomment>
            <translation>Pe</translation>
        </message>
        <message id="kSchDayMon+4">
            <source>Pt</source>
            <extracomment>Fr</extracomment>
            <translation>Cu</translation>
        </message>
        <message id="kSchDayMon+5">
            <source>So</source>
            <extracomment>Sa</extracomment>
            <translation>Ct</translation>
        </message>
        <message id="kSchDaySun">
            <source>Nd</source>
            <extracomment>Su</extracomment>
            <translation>Pz</translation>
        </message>
        <message id="kExpModuleMissing">
            <source>Moduł o adresie %d nie istnieje w konfiguracji</source>
            <extracomment>The module of address %d does not exist in the configuration</extracomment>
            <translation>%d adresli modül yapılandırmada yok</translation>
        </message>
        <message id="kExpUserMissing">
            <source>Użytkownik %s nie istnieje</source>
            <extracomment>User %s does not exist</extracomment>
            <translation>%s kullanıcısı yok</translation>
        </message>
        <message id="kExpNoRecord">
            <source>Użytkownik nie ma zapisu dla modułu %d</source>
            <extracomment>The user has no record for module %d</extracomment>
            <translation>Kullanıcının %d modülü için kaydı yok</translation>
        </message>
        <message id="kExpNotPresent">
            <source>Użytkownik nie jest obecny w module %d</source>
            <extracomment>The user is not present in module %d</extracomment>
            <translation>Kullanıcı %d modülünde mevcut değil</translation>
        </message>
        <message id="kExpPresent">
            <source>Użytkownik jest obecny w module %d</source>
            <extracomment>The user is present in module %d</extracomment>
            <translation>Kullanıcı %d modülünde mevcut</translation>
        </message>
        <message id="kExpNotYetWritten">
            <source>Użytkownik nie został jeszcze zapisany do modułu</source>
            <extracomment>The user has not been written to the module yet</extracomment>
            <translation>Kullanıcı henüz modüle yazılmadı</translation>
        </message>
        <message id="kExpChangeNotWritten">
            <source>Zmiany użytkownika nie zostały jeszcze zapisane do modułu</source>
            <extracomment>The user's changes have not been written to the module yet</extracomment>
            <translation>Kullanıcının değişiklikleri henüz modüle yazılmadı</translation>
        </message>
        <message id="kExpRemovalPending">
            <source>Usunięcie użytkownika nie zostało jeszcze zapisane do modułu</source>
            <extracomment>The user's removal has not been written to the module yet</extracomment>
            <translation>Kullanıcının silinmesi henüz modüle yazılmadı</translation>
        </message>
        <message id="kExpGroup">
            <source>Użytkownik należy do grupy %d: %s</source>
            <extracomment>The user belongs to group %d: %s</extracomment>
            <translation>Kullanıcı %d grubuna ait: %s</translation>
        </message>
        <message id="kExpLimitZero">
            <source>Limit wejść: wyczerpany</source>
            <extracomment>Entry limit: used up</extracomment>
            <translation>Giriş sınırı: tükendi</translation>
        </message>
        <message id="kExpLimitOff">
            <source>Limit wejść: wyłączony</source>
            <extracomment>Entry limit: off</extracomment>
            <translation>Giriş sınırı: kapalı</translation>
        </message>
        <message id="kExpLimitN">
            <source>Limit wejść: %d</source>
            <extracomment>Entry limit: %d</extracomment>
            <translation>Giriş sınırı: %d</translation>
        </message>
        <message id="kExpWeeklyAccess">
            <source>Schemat użytkownika: Dostęp o każdej porze</source>
            <extracomment>User's schedule: Access at any time</extracomment>
            <translation>Kullanıcının planı: Her zaman erişim</translation>
        </message>
        <message id="kExpWeeklyNoAccess">
            <source>Schemat użytkownika: Brak dostępu</source>
            <extracomment>User's schedule: No access</extracomment>
            <translation>Kullanıcının planı: Erişim yok</translation>
        </message>
        <message id="kExpWeeklyN">
            <source>Schemat tygodniowy użytkownika %d: %s</source>
            <extracomment>User's weekly schedule %d: %s</extracomment>
            <translation>Kullanıcının haftalık planı %d: %s</translation>
        </message>
        <message id="kExpWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>%d haftalık planı yok</translation>
        </message>
        <message id="kExpException">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s: %s</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s: %s</extracomment>
            <translation>%d &quot;%s&quot; istisnası %s tarihini kapsıyor: %s</translation>
        </message>
        <message id="kExpExceptionNoChange">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s bez zmiany dla tego schematu</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s without a change for this schedule</extracomment>
            <translation>%d &quot;%s&quot; istisnası %s tarihini bu plan için değişiklik olmadan kapsıyor</translation>
        </message>
        <message id="kExpDayValue">
            <source>Dzień %s: %s</source>
            <extracomment>Day %s: %s</extracomment>
            <translation>Gün %s: %s</translation>
        </message>
        <message id="kExpInFrame">
            <source>Godzina %s mieści się w ramce %s-%s</source>
            <extracomment>The hour %s lies in the frame %s-%s</extracomment>
            <translation>%s saati %s-%s diliminde</translation>
        </message>
        <message id="kExpNoFrame">
            <source>Godzina %s nie mieści się w żadnej ramce schematu %s</source>
            <extracomment>The hour %s lies in no frame of schedule %s</extracomment>
            <translation>%s saati %s planının hiçbir diliminde değil</translation>
        </message>
        <message id="kExpDoorBlockedTime">
            <source>Przejście zablokowane w godzinach %s-%s</source>
            <extracomment>Passage blocked in the hours %s-%s</extracomment>
            <translation>Geçiş %s-%s saatlerinde engelli</translation>
        </message>
        <message id="kExpDoorBlockedSchedule">
            <source>Przejście zablokowane według schematu %d: %s</source>
            <extracomment>Passage blocked by schedule %d: %s</extracomment>
            <translation>Geçiş %d planına göre engelli: %s</translation>
        </message>
        <message id="kExpDoorUnblockedTime">
            <source>Przejście odblokowane w godzinach %s-%s</source>
            <extracomment>Passage unblocked in the hours %s-%s</extracomment>
            <translation>Geçiş kilidi %s-%s saatlerinde açık</translation>
        </message>
        <message id="kExpDoorUnblockedSchedule">
            <source>Przejście odblokowane według schematu %d: %s</source>
            <extracomment>Passage unblocked by schedule %d: %s</extracomment>
            <translation>Geçiş kilidi %d planına göre açık: %s</translation>
        </message>
        <message id="kExpGranted">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Erişim</translation>
        </message>
        <message id="kExpDenied">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Erişim yok</translation>
        </message>
        <message id="kExpCardMissing">
            <source>Karta %s nie należy do żadnego użytkownika</source>
            <extracomment>The card %s belongs to no user</extracomment>
            <translation>%s kartı hiçbir kullanıcıya ait değil</translation>
        </message>
        <message id="kExpExcDaily">
            <source>wyjątkowy schemat dzienny %d: %s</source>
            <extracomment>exceptional daily schedule %d: %s</extracomment>
            <translation>istisnai günlük plan %d: %s</translation>
        </message>
        <message id="kSchRowExcFrames">
            <source>Ramki wyjątkowe</source>
            <extracomment>Exceptional frames</extracomment>
            <translation>İstisnai dilimler</translation>
        </message>
        <message id="kSchRowMissing">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>yok</translation>
        </message>
        <message id="kHarCaption">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Kullanıcı erişim planları</translation>
        </message>
        <message id="kHarWeeklyPart">
            <source>Schematy tygodniowe</source>
            <extracomment>Weekly schedules</extracomment>
            <translation>Haftalık planlar</translation>
        </message>
        <message id="kHarNr">
            <source>Nr</source>
            <extracomment>No.</extracomment>
            <translation>No.</translation>
        </message>
        <message id="kHarScheduleName">
            <source>Nazwa schematu</source>
            <extracomment>Schedule name</extracomment>
            <translation>Plan adı</translation>
        </message>
        <message id="kHarAddWeekly">
            <source>Dodaj harmonogram</source>
            <extracomment>Add schedule</extracomment>
            <translation>Plan ekle</translation>
        </message>
        <message id="kHarRemoveWeekly">
            <source>Usuń harmonogram</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Planı sil</translation>
        </message>
        <message id="kHarWeeklyNumberHint">
            <source>Numer nowego schematu tygodniowego</source>
            <extracomment>Number of the new weekly schedule</extracomment>
            <translation>Yeni haftalık planın numarası</translation>
        </message>
        <message id="kHarExceptions">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>İstisnalar</translation>
        </message>
        <message id="kHarExceptionDetails">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>İstisna ayrıntıları</translation>
        </message>
        <message id="kHarRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Oku</translation>
        </message>
        <message id="kHarWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Yaz</translation>
        </message>
        <message id="kHarAskRead">
            <source>Czy odczytać harmonogramy z modułów?</source>
            <extracomment>Read schedules from modules?</extracomment>
            <translation>Planlar modüllerden okunsun mu?</translation>
        </message>
        <message id="kHarAskWrite">
            <source>Czy zapisać harmonogramy do modułów?</source>
            <extracomment>Save schedules to modules?</extracomment>
            <translation>Planlar modüllere kaydedilsin mi?</translation>
        </message>
        <message id="kHarLp">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>No.</translation>
        </message>
        <message id="kHarTimeSlots">
            <source>Ramki czasowe</source>
            <extracomment>Time slots</extracomment>
            <translation>Zaman dilimleri</translation>
        </message>
        <message id="kHarFrom">
            <source>od</source>
            <extracomment>from</extracomment>
            <translation>başlangıç</translation>
        </message>
        <message id="kHarTo">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>bitiş</translation>
        </message>
        <message id="kHarAddDaily">
            <source>Dodaj s. dzienny</source>
            <extracomment>Add daily sch.</extracomment>
            <translation>Günlük p. ekle</translation>
        </message>
        <message id="kHarRemoveDaily">
            <source>Usuń s. dzienny</source>
            <extracomment>Remove daily sch.</extracomment>
            <translation>Günlük p. sil</translation>
        </message>
        <message id="kHarAddFrame">
            <source>Dodaj ramkę</source>
            <extracomment>Add frame</extracomment>
            <translation>Dilim ekle</translation>
        </message>
        <message id="kHarRemoveFrame">
            <source>Usuń ramkę</source>
            <extracomment>Remove frame</extracomment>
            <translation>Dilimi sil</translation>
        </message>
        <message id="kHarDailyNumberHint">
            <source>Numer nowego schematu dziennego</source>
            <extracomment>New daily schedule number</extracomment>
            <translation>Yeni günlük planın numarası</translation>
        </message>
        <message id="kHarFrameListHint">
            <source>Lista ramek czasowych</source>
            <extracomment>List of time frames</extracomment>
            <translation>Zaman dilimleri listesi</translation>
        </message>
        <message id="kHarDailyPart">
            <source>Schematy dzienne</source>
            <extracomment>Daily schedules</extracomment>
            <translation>Günlük planlar</translation>
        </message>
        <message id="kHarDailySchedule">
            <source>Schem. dzienne</source>
            <extracomment>Daily sched.</extracomment>
            <translation>Günlük pl.</translation>
        </message>
        <message id="kWyjCaption">
            <source>Kalendarz dat wyjątkowych</source>
            <extracomment>Exceptional dates calendar</extracomment>
            <translation>İstisnai tarihler takvimi</translation>
        </message>
        <message id="kWyjPriority">
            <source>Priorytet wyjątku</source>
            <extracomment>Exception priority</extracomment>
            <translation>İstisna önceliği</translation>
        </message>
        <message id="kWyjAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ekle</translation>
        </message>
        <message id="kWyjRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kWyjDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Ayrıntılar</translation>
        </message>
        <message id="kWyjName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Ad</translation>
        </message>
        <message id="kWyjDay">
            <source>Dzień wyjątku</source>
            <extracomment>Exception day</extracomment>
            <translation>İstisna günü</translation>
        </message>
        <message id="kWyjEveryYear">
            <source>Stosuj ten wyjątek każdego roku</source>
            <extracomment>Apply this exception every year</extracomment>
            <translation>Bu istisnayı her yıl uygula</translation>
        </message>
        <message id="kWyjOneDay">
            <source>Wyjątek jednodniowy</source>
            <extracomment>One-day exception </extracomment>
            <translation>Tek günlük istisna</translation>
        </message>
        <message id="kWyjApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Uygula</translation>
        </message>
        <message id="kWyjRemoveMarking">
            <source>Usuń zaznaczenie</source>
            <extracomment>Remove marking</extracomment>
            <translation>İşareti kaldır</translation>
        </message>
        <message id="kWyjCreate">
            <source>Utwórz wyjątek</source>
            <extracomment>Create exception</extracomment>
            <translation>İstisna oluştur</translation>
        </message>
        <message id="kWyjEnd">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>bitiş</translation>
        </message>
        <message id="kWyjMonth1">
            <source>Styczeń</source>
            <extracomment>January</extracomment>
            <translation>Ocak</translation>
        </message>
        <message id="kWyjMonth1+1">
            <source>Luty</source>
            <extracomment>February</extracomment>
            <translation>Şubat</translation>
        </message>
        <message id="kWyjMonth1+2">
            <source>Marzec</source>
            <extracomment>March</extracomment>
            <translation>Mart</translation>
        </message>
        <message id="kWyjMonth1+3">
            <source>Kwiecień</source>
            <extracomment>April</extracomment>
            <translation>Nisan</translation>
        </message>
        <message id="kWyjMonth1+4">
            <source>Maj</source>
            <extracomment>May</extracomment>
            <translation>Mayıs</translation>
        </message>
        <message id="kWyjMonth1+5">
            <source>Czerwiec</source>
            <extracomment>June</extracomment>
            <translation>Haziran</translation>
        </message>
        <message id="kWyjMonth1+6">
            <source>Lipiec</source>
            <extracomment>July</extracomment>
            <translation>Temmuz</translation>
        </message>
        <message id="kWyjMonth1+7">
            <source>Sierpień</source>
            <extracomment>August</extracomment>
            <translation>Ağustos</translation>
        </message>
        <message id="kWyjMonth1+8">
            <source>Wrzesień</source>
            <extracomment>September</extracomment>
            <translation>Eylül</translation>
        </message>
        <message id="kWyjMonth1+9">
            <source>Październik</source>
            <extracomment>October</extracomment>
            <translation>Ekim</translation>
        </message>
        <message id="kWyjMonth1+10">
            <source>Listopad</source>
            <extracomment>November</extracomment>
            <translation>Kasım</translation>
        </message>
        <message id="kWyjMonth1+11">
            <source>Grudzień</source>
            <extracomment>December</extracomment>
            <translation>Aralık</translation>
        </message>
        <message id="kDetCaption">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>İstisna ayrıntıları</translation>
        </message>
        <message id="kDetExcSchedules">
            <source>Schematy dzienne wyjątkowe</source>
            <extracomment>Exceptional daily schedules</extracomment>
            <translation>İstisnai günlük planlar</translation>
        </message>
        <message id="kDetExcFrames">
            <source>Ramki czasowe wyjątkowe</source>
            <extracomment>Exceptional slots</extracomment>
            <translation>İstisnai zaman dilimleri</translation>
        </message>
        <message id="kDetAddSchedule">
            <source>Dodaj schemat</source>
            <extracomment>Add schedule</extracomment>
            <translation>Plan ekle</translation>
        </message>
        <message id="kDetRemoveSchedule">
            <source>Usuń schemat</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Planı sil</translation>
        </message>
        <message id="kDetExceptionsRows">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>İstisnalar</translation>
        </message>
        <message id="kDetWeeklyRows">
            <source>Schemat tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Haftalık plan</translation>
        </message>
        <message id="kDetValueColumn">
            <source>Sch. dzienny wyjątkowy</source>
            <extracomment>Exceptional daily sch.</extracomment>
            <translation>İstisnai günlük pl.</translation>
        </message>
        <message id="kDetToggleView">
            <source>Widok</source>
            <extracomment>View</extracomment>
            <translation>Görünüm</translation>
        </message>
        <message id="kHarNewNumber">
            <source>Nowy nr:</source>
            <extracomment>New no.:</extracomment>
            <translation>Yeni no.:</translation>
        </message>
        <message id="kHarJobRunning">
            <source>Trwa transmisja: harmonogramy można tylko oglądać</source>
            <extracomment>Transmission in progress: the schedules can only be viewed</extracomment>
            <translation>İletim sürüyor: planlar yalnızca görüntülenebilir</translation>
        </message>
    </context>
    <context>
        <name>attendance</name>
        <message id="kAttNoPassage">
            <source>Nie wybrano żadnego przejścia</source>
            <extracomment>None of the door has been selected</extracomment>
            <translation>Hiçbir geçiş seçilmedi</translation>
        </message>
        <message id="kAttRuleExists">
            <source>Ta reguła już istnieje!</source>
            <extracomment>This rule already exists!</extracomment>
            <translation>Bu kural zaten var!</translation>
        </message>
        <message id="kAttRuleName">
            <source>Reguła nr %d</source>
            <extracomment>Rule no. %d</extracomment>
            <translation>Kural no. %d</translation>
        </message>
        <message id="kAttRulesCaption">
            <source>Reguły wejścia/wyjścia</source>
            <extracomment>Entry/exit rules</extracomment>
            <translation>Giriş/çıkış kuralları</translation>
        </message>
        <message id="kAttDoorsCaption">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Geçişler</translation>
        </message>
        <message id="kAttAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ekle</translation>
        </message>
        <message id="kAttEdit">
            <source>Edytuj</source>
            <extracomment>Edit</extracomment>
            <translation>Düzenle</translation>
        </message>
        <message id="kAttRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kAttOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Tamam</translation>
        </message>
        <message id="kAttCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kAttAskRemove">
            <source>Czy usunąć regułę?</source>
            <extracomment>Delete the rule?</extracomment>
            <translation>Kural silinsin mi?</translation>
        </message>
        <message id="kAttModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Modüller</translation>
        </message>
        <message id="kAttEntrances">
            <source>Wejścia</source>
            <extracomment>Entrances</extracomment>
            <translation>Girişler</translation>
        </message>
        <message id="kAttExits">
            <source>Wyjścia</source>
            <extracomment>Exits</extracomment>
            <translation>Çıkışlar</translation>
        </message>
        <message id="kAttBothRoles">
            <source>Terminal %s modułu %d nie może być jednocześnie wejściem i wyjściem</source>
            <extracomment>Terminal %s of module %d cannot be an entry and an exit</extracomment>
            <translation>%s terminali (%d modülü) aynı anda giriş ve çıkış olamaz</translation>
        </message>
        <message id="kAttSaveRule">
            <source>Zapisz regułę</source>
            <extracomment>Save rule</extracomment>
            <translation>Kuralı kaydet</translation>
        </message>
        <message id="kAttNewRule">
            <source>Nowa reguła</source>
            <extracomment>New rule</extracomment>
            <translation>Yeni kural</translation>
        </message>
        <message id="kAttRuleMissing">
            <source>Nie ma reguły nr %d</source>
            <extracomment>There is no rule no. %d</extracomment>
            <translation>%d no.lu kural yok</translation>
        </message>
        <message id="kAttDbFailed">
            <source>Baza zdarzeń nie przyjęła zmiany: %s</source>
            <extracomment>The event database refused the change: %s</extracomment>
            <translation>Olay veritabanı değişikliği kabul etmedi: %s</translation>
        </message>
        <message id="kAttRule">
            <source>Reguła</source>
            <extracomment>Rule</extracomment>
            <translation>Kural</translation>
        </message>
        <message id="kAttReportCaption">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Devam raporu</translation>
        </message>
        <message id="kAttNoUser">
            <source>Nie wybrano żadnego użytkownika</source>
            <extracomment>User was not selected</extracomment>
            <translation>Hiçbir kullanıcı seçilmedi</translation>
        </message>
        <message id="kAttWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Bekleyin</translation>
        </message>
        <message id="kAttCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Rapor oluşturuluyor</translation>
        </message>
        <message id="kAttByName">
            <source>Raport na podstawie nazwy</source>
            <extracomment>Report based on name</extracomment>
            <translation>Ada göre rapor</translation>
        </message>
        <message id="kAttById">
            <source>Raport na podstawie nr ID</source>
            <extracomment>Report based on ID number</extracomment>
            <translation>ID numarasına göre rapor</translation>
        </message>
        <message id="kAttEntry">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Giriş</translation>
        </message>
        <message id="kAttExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Çıkış</translation>
        </message>
        <message id="kAttNoDirection">
            <source>----</source>
            <extracomment>----</extracomment>
            <translation>----</translation>
        </message>
        <message id="kAttOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>görev</translation>
        </message>
        <message id="kAttDefaultEntry">
            <source>Domyślne wejście</source>
            <extracomment>Default entry</extracomment>
            <translation>Varsayılan giriş</translation>
        </message>
        <message id="kAttDefaultExit">
            <source>Domyślne wyjście</source>
            <extracomment>Default exit</extracomment>
            <translation>Varsayılan çıkış</translation>
        </message>
        <message id="kAttRun">
            <source>Wykonaj</source>
            <extracomment>Run</extracomment>
            <translation>Çalıştır</translation>
        </message>
        <message id="kAttRecalculate">
            <source>Przelicz</source>
            <extracomment>Recalculate</extracomment>
            <translation>Yeniden hesapla</translation>
        </message>
        <message id="kAttExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Dışa aktar</translation>
        </message>
        <message id="kAttPrint">
            <source>Wydruk</source>
            <extracomment>Print</extracomment>
            <translation>Yazdır</translation>
        </message>
        <message id="kAttExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Olayları %s biçiminde dışa aktar</translation>
        </message>
        <message id="kAttSymfonia">
            <source>Symfonia</source>
            <extracomment>Symfonia</extracomment>
            <translation>Symfonia</translation>
        </message>
        <message id="kAttSetTime">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Saati ayarla</translation>
        </message>
        <message id="kAttFromDay">
            <source>Od dnia</source>
            <extracomment>From day</extracomment>
            <translation>Başlangıç günü</translation>
        </message>
        <message id="kAttToDay">
            <source>Do dnia</source>
            <extracomment>To day</extracomment>
            <translation>Bitiş günü</translation>
        </message>
        <message id="kAttDefaultEntryTime">
            <source>Domyślna godzina wejścia</source>
            <extracomment>Default entry time</extracomment>
            <translation>Varsayılan giriş saati</translation>
        </message>
        <message id="kAttDefaultExitTime">
            <source>Domyślna godzina wyjścia</source>
            <extracomment>Default exit time</extracomment>
            <translation>Varsayılan çıkış saati</translation>
        </message>
        <message id="kAttFirstLast">
            <source>Tylko pierwsze wejście i ostatnie wyjście</source>
            <extracomment>Only the first entry and the last exit</extracomment>
            <translation>Yalnızca ilk giriş ve son çıkış</translation>
        </message>
        <message id="kAttSkipOnDuty">
            <source>Pomiń przejścia służbowe</source>
            <extracomment>Skip on-duty passages</extracomment>
            <translation>Görev geçişlerini atla</translation>
        </message>
        <message id="kAttParameters">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Rapor parametreleri</translation>
        </message>
        <message id="kAttDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Tarih</translation>
        </message>
        <message id="kAttNotEntered">
            <source>nie wprowadzono</source>
            <extracomment>not entered</extracomment>
            <translation>girilmedi</translation>
        </message>
        <message id="kAttOn">
            <source>włączone</source>
            <extracomment>ON</extracomment>
            <translation>açık</translation>
        </message>
        <message id="kAttOff">
            <source>wyłączone</source>
            <extracomment>OFF</extracomment>
            <translation>kapalı</translation>
        </message>
        <message id="kAttNoTerminal">
            <source>---</source>
            <extracomment>---</extracomment>
            <translation>---</translation>
        </message>
        <message id="kAttRcpLeftOut">
            <source>Pominięto przejścia bez kierunku: %d</source>
            <extracomment>Passages without direction left out: %d</extracomment>
            <translation>Yönü olmayan geçişler atlandı: %d</translation>
        </message>
        <message id="kAttUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Kullanıcılar</translation>
        </message>
        <message id="kAttNames">
            <source>Nazwy (oddzielone przecinkami)</source>
            <extracomment>Names (separated by commas)</extracomment>
            <translation>Adlar (virgülle ayrılmış)</translation>
        </message>
        <message id="kAttSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistem</translation>
        </message>
        <message id="kAttRules">
            <source>Reguły...</source>
            <extracomment>Rules...</extracomment>
            <translation>Kurallar...</translation>
        </message>
        <message id="kAttNoRule">
            <source>Nie wybrano reguły</source>
            <extracomment>No rule is chosen</extracomment>
            <translation>Kural seçilmedi</translation>
        </message>
        <message id="kAttReportFailed">
            <source>Nie udało się utworzyć raportu: %s</source>
            <extracomment>The report could not be made: %s</extracomment>
            <translation>Rapor oluşturulamadı: %s</translation>
        </message>
        <message id="kAttControlCaption">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Devam kontrolü</translation>
        </message>
        <message id="kAttPresentCount">
            <source>Ilość użytkowników obecnych</source>
            <extracomment>Amount of present user</extracomment>
            <translation>Mevcut kullanıcı sayısı</translation>
        </message>
        <message id="kAttAbsentCount">
            <source>Ilość użytkowników nieobecnych</source>
            <extracomment>Amount of absent user</extracomment>
            <translation>Mevcut olmayan kullanıcı sayısı</translation>
        </message>
        <message id="kAttProperties">
            <source>Właściwości</source>
            <extracomment>Properties</extracomment>
            <translation>Özellikler</translation>
        </message>
        <message id="kAttShowDetails">
            <source>Pokaż szczegóły</source>
            <extracomment>Show details</extracomment>
            <translation>Ayrıntıları göster</translation>
        </message>
        <message id="kAttTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>İzleme</translation>
        </message>
        <message id="kAttResetState">
            <source>Resetuj stan</source>
            <extracomment>Reset state</extracomment>
            <translation>Durumu sıfırla</translation>
        </message>
        <message id="kAttNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>yok</translation>
        </message>
        <message id="kAttNoControl">
            <source>Nie kontroluj</source>
            <extracomment>Do not check</extracomment>
            <translation>Kontrol etme</translation>
        </message>
        <message id="kAttByHours">
            <source>Wg godzin</source>
            <extracomment>By hours</extracomment>
            <translation>Saatlere göre</translation>
        </message>
        <message id="kAttByWeekly">
            <source>Wg schematu tygodniowego</source>
            <extracomment>By weekly schedule</extracomment>
            <translation>Haftalık plana göre</translation>
        </message>
        <message id="kAttTimeControl">
            <source>Kontroluj czas wejścia/wyjścia</source>
            <extracomment>Entry/exit time control</extracomment>
            <translation>Giriş/çıkış saatini kontrol et</translation>
        </message>
        <message id="kAttRollCall">
            <source>Lista obecnych</source>
            <extracomment>List of those present</extracomment>
            <translation>Mevcutların listesi</translation>
        </message>
        <message id="kAttStateAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>yok</translation>
        </message>
        <message id="kAttStateMissing">
            <source>brak w czasie pracy</source>
            <extracomment>absent during working time</extracomment>
            <translation>çalışma saatinde yok</translation>
        </message>
        <message id="kAttStatePresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>mevcut</translation>
        </message>
        <message id="kAttStateCameIn">
            <source>wszedł w czasie pracy</source>
            <extracomment>came in during working time</extracomment>
            <translation>çalışma saatinde girdi</translation>
        </message>
        <message id="kAttStateLeft">
            <source>wyszedł w czasie pracy</source>
            <extracomment>left during working time</extracomment>
            <translation>çalışma saatinde çıktı</translation>
        </message>
        <message id="kAttStateLeftOnDuty">
            <source>wyszedł służbowo w czasie pracy</source>
            <extracomment>left on duty during working time</extracomment>
            <translation>çalışma saatinde görevle çıktı</translation>
        </message>
        <message id="kAttLogOutAtHourOut">
            <source>O godzinie wyjścia</source>
            <extracomment>At the exit hour</extracomment>
            <translation>Çıkış saatinde</translation>
        </message>
        <message id="kAttCmdSummary">
            <source>reguły wejścia/wyjścia, raport obecności i kto jest obecny</source>
            <extracomment>attendance rules, the presence report and who is in</extracomment>
            <translation>giriş/çıkış kuralları, devam raporu ve kimlerin mevcut olduğu</translation>
        </message>
        <message id="kAttCmdRuleAdded">
            <source>Zapisano regułę nr %d</source>
            <extracomment>Rule no. %d saved</extracomment>
            <translation>Kural no. %d kaydedildi</translation>
        </message>
        <message id="kAttCmdRuleRemoved">
            <source>Usunięto regułę nr %d</source>
            <extracomment>Rule no. %d removed</extracomment>
            <translation>Kural no. %d silindi</translation>
        </message>
        <message id="kAttCmdBadTerminal">
            <source>Terminal to adres z literą A lub B: %s</source>
            <extracomment>A terminal is an address followed by A or B: %s</extracomment>
            <translation>Terminal, ardından A veya B gelen bir adrestir: %s</translation>
        </message>
        <message id="kAttCmdOneUserChoice">
            <source>Użytkowników wybiera się raz: --users, --groups, --name albo --all-users</source>
            <extracomment>Choose the users once: --users, --groups, --name or --all-users</extracomment>
            <translation>Kullanıcılar bir kez seçilir: --users, --groups, --name veya --all-users</translation>
        </message>
        <message id="kAttCmdBadTime">
            <source>Godzina ma postać HH:MM: %s</source>
            <extracomment>A time is HH:MM: %s</extracomment>
            <translation>Saat SS:DD biçimindedir: %s</translation>
        </message>
        <message id="kAttCmdEmpty">
            <source>Nie znaleziono przejść</source>
            <extracomment>No passages were found</extracomment>
            <translation>Geçiş bulunamadı</translation>
        </message>
        <message id="kAttCmdWritten">
            <source>Zapisano: %s</source>
            <extracomment>Written: %s</extracomment>
            <translation>Yazıldı: %s</translation>
        </message>
    </context>
    <context>
        <name>maps</name>
        <message id="kMapsDamaged">
            <source>Plik map %s jest uszkodzony albo zaszyfrowany innym kluczem: mapy nie zostały wczytane, a przed następnym zapisem plik zostanie zachowany jako kopia.</source>
            <extracomment>The map file %s is damaged or encrypted with another key: the maps were not loaded, and the file will be kept as a copy before the next save.</extracomment>
            <translation>%s harita dosyası bozuk veya başka bir anahtarla şifrelenmiş: haritalar yüklenmedi ve dosya bir sonraki kayıttan önce kopya olarak saklanacak.</translation>
        </message>
        <message id="kMapsUnreadable">
            <source>Nie można odczytać pliku map %s (%s): mapy nie zostały wczytane.</source>
            <extracomment>Cannot read the map file %s (%s): the maps were not loaded.</extracomment>
            <translation>%s harita dosyası okunamıyor (%s): haritalar yüklenmedi.</translation>
        </message>
        <message id="kMapsWriteFailed">
            <source>Nie można zapisać pliku map %s (%s); poprzedni plik pozostał bez zmian.</source>
            <extracomment>Cannot write the map file %s (%s); the previous file was left unchanged.</extracomment>
            <translation>%s harita dosyası yazılamıyor (%s); önceki dosya değiştirilmeden bırakıldı.</translation>
        </message>
        <message id="kMapsKeepFailed">
            <source>Nie można zachować uszkodzonego pliku map %s jako %s (%s): plik map nie został zapisany.</source>
            <extracomment>Cannot keep the damaged map file %s as %s (%s): the map file was not written.</extracomment>
            <translation>Bozuk %s harita dosyası %s olarak saklanamıyor (%s): harita dosyası yazılmadı.</translation>
        </message>
        <message id="kMapsDamagedKept">
            <source>Uszkodzony plik map zachowano jako %s.</source>
            <extracomment>The damaged map file was kept as %s.</extracomment>
            <translation>Bozuk harita dosyası %s olarak saklandı.</translation>
        </message>
        <message id="kMapsReasonCreate">
            <source>nie można utworzyć pliku tymczasowego</source>
            <extracomment>cannot create a temporary file</extracomment>
            <translation>geçici dosya oluşturulamıyor</translation>
        </message>
        <message id="kMapsReasonWrite">
            <source>błąd zapisu</source>
            <extracomment>write error</extracomment>
            <translation>yazma hatası</translation>
        </message>
        <message id="kMapsReasonReplace">
            <source>nie można zastąpić pliku</source>
            <extracomment>cannot replace the file</extracomment>
            <translation>dosya değiştirilemiyor</translation>
        </message>
        <message id="kMapsReasonFolder">
            <source>nie można utworzyć folderu</source>
            <extracomment>cannot create the folder</extracomment>
            <translation>klasör oluşturulamıyor</translation>
        </message>
        <message id="kMapsListCaption">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Haritalar</translation>
        </message>
        <message id="kMapsAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Ekle</translation>
        </message>
        <message id="kMapsRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kMapsShow">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Göster</translation>
        </message>
        <message id="kMapsSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Ayarlar</translation>
        </message>
        <message id="kMapsClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Kapat</translation>
        </message>
        <message id="kMapsGongSound">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Gong sinyali</translation>
        </message>
        <message id="kMapsAlarmSound">
            <source>Sygnał alarmu</source>
            <extracomment>Alarm signal</extracomment>
            <translation>Alarm sinyali</translation>
        </message>
        <message id="kMapsSoundFilter">
            <source>wav files (*.wav);;mid files (*.mid)</source>
            <extracomment>wav files (*.wav);;mid files (*.mid)</extracomment>
            <translation>wav dosyaları (*.wav);;mid dosyaları (*.mid)</translation>
        </message>
        <message id="kMapDialogCaption">
            <source>Konfiguracja mapy</source>
            <extracomment>Site plan configuration</extracomment>
            <translation>Harita yapılandırması</translation>
        </message>
        <message id="kMapName">
            <source>Nazwa mapy</source>
            <extracomment>Site plan name</extracomment>
            <translation>Harita adı</translation>
        </message>
        <message id="kMapPicture">
            <source>Obraz</source>
            <extracomment>Picture</extracomment>
            <translation>Görüntü</translation>
        </message>
        <message id="kMapNewName">
            <source>Mapa nr</source>
            <extracomment>Site plan no.</extracomment>
            <translation>Harita no.</translation>
        </message>
        <message id="kMapPictureError">
            <source>Błąd otwarcia pliku graficznego!
Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Görüntü dosyası açılırken hata!
Dosya bozuk veya biçimi desteklenmiyor.</translation>
        </message>
        <message id="kMapNoPicture">
            <source>Nie wybrano mapy</source>
            <extracomment>No site plan picture chosen</extracomment>
            <translation>Harita seçilmedi</translation>
        </message>
        <message id="kMapOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Tamam</translation>
        </message>
        <message id="kMapCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kMapPictureFilter">
            <source>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Wszystkie pliki (*)</source>
            <extracomment>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</extracomment>
            <translation>Görüntüler (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tüm dosyalar (*)</translation>
        </message>
        <message id="kMapEdit">
            <source>Edycja mapy</source>
            <extracomment>Site plan edition</extracomment>
            <translation>Harita düzenleme</translation>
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
            <translation>Geçişler</translation>
        </message>
        <message id="kMapForced">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Zorla giriş</translation>
        </message>
        <message id="kMapLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Kapı uzun süre açık</translation>
        </message>
        <message id="kMapUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Geçiş kilidi açık</translation>
        </message>
        <message id="kMapBlocked">
            <source>Przejście zablokowane</source>
            <extracomment>Door blocked</extracomment>
            <translation>Geçiş engelli</translation>
        </message>
        <message id="kMapModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Modül durumu</translation>
        </message>
        <message id="kMapPowerState">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Besleme durumu</translation>
        </message>
        <message id="kMapTerminalsState">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Terminallerin durumu</translation>
        </message>
        <message id="kMapUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Kilidi aç</translation>
        </message>
        <message id="kMapControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Kontrol et</translation>
        </message>
        <message id="kMapPointSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Ayarlar</translation>
        </message>
        <message id="kMapReverse">
            <source>Odwróć</source>
            <extracomment>Reverse</extracomment>
            <translation>Ters çevir</translation>
        </message>
        <message id="kMapUserPicture">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Kullanıcı fotoğrafı</translation>
        </message>
        <message id="kMapPlaceModule">
            <source>Umieść na mapie</source>
            <extracomment>Place on the site plan</extracomment>
            <translation>Haritaya yerleştir</translation>
        </message>
        <message id="kMapTranslucency">
            <source>Przezroczystość</source>
            <extracomment>Translucency</extracomment>
            <translation>Saydamlık</translation>
        </message>
        <message id="kMapRemovePoint">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kMapLinkRefused">
            <source>Odnośnik „%s” nie jest adresem http ani https.</source>
            <extracomment>The link &quot;%s&quot; is not an http or https address.</extracomment>
            <translation>&quot;%s&quot; bağlantısı bir http veya https adresi değil.</translation>
        </message>
        <message id="kMapUnknownModule">
            <source>Moduł spoza konfiguracji</source>
            <extracomment>Module outside the configuration</extracomment>
            <translation>Yapılandırma dışı modül</translation>
        </message>
        <message id="kMapSignalGroup">
            <source>Sygnalizuj stan modułu</source>
            <extracomment>Module status signal</extracomment>
            <translation>Modül durumunu bildir</translation>
        </message>
        <message id="kMapDoorState">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Geçiş durumu</translation>
        </message>
        <message id="kMapGong">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Gong sinyali</translation>
        </message>
        <message id="kMapNoLongOpen">
            <source>Nie sygnalizuj długo otwartych drzwi</source>
            <extracomment>Do not signal a long open door</extracomment>
            <translation>Uzun süre açık kapıyı bildirme</translation>
        </message>
        <message id="kMapLongAsGong">
            <source>Sygnalizuj jako gong</source>
            <extracomment>Signal as gong</extracomment>
            <translation>Gong olarak bildir</translation>
        </message>
        <message id="kMapLongAsAlarm">
            <source>Sygnalizuj jako alarm</source>
            <extracomment>Signal as alarm</extracomment>
            <translation>Alarm olarak bildir</translation>
        </message>
        <message id="kMapUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Geçiş kilidinin açılması</translation>
        </message>
        <message id="kMapsToolSummary">
            <source>mapy obiektu: wypisuje, eksportuje do JSON i importuje z JSON plik map konfiguracji</source>
            <extracomment>site maps: lists the configuration's map file, exports it to JSON and imports it from JSON</extracomment>
            <translation>tesis haritaları: yapılandırmanın harita dosyasını listeler, JSON'a aktarır ve JSON'dan alır</translation>
        </message>
        <message id="kMapsToolNone">
            <source>%s: brak pliku map</source>
            <extracomment>%s: no map file</extracomment>
            <translation>%s: harita dosyası yok</translation>
        </message>
        <message id="kMapsToolLine">
            <source>mapa %d „%s”</source>
            <extracomment>map %d &quot;%s&quot;</extracomment>
            <translation>harita %d &quot;%s&quot;</translation>
        </message>
        <message id="kMapsToolPoints">
            <source>%d punkt|%d punkty|%d punktów</source>
            <extracomment>%d point|%d points</extracomment>
            <translation>%d nokta|%d nokta</translation>
        </message>
        <message id="kMapsToolButtons">
            <source>%d przycisk|%d przyciski|%d przycisków</source>
            <extracomment>%d button|%d buttons</extracomment>
            <translation>%d düğme|%d düğme</translation>
        </message>
        <message id="kMapsToolNotMaps">
            <source>%s nie jest plikiem map: %s</source>
            <extracomment>%s is not a map file: %s</extracomment>
            <translation>%s bir harita dosyası değil: %s</translation>
        </message>
        <message id="kMapsToolImported">
            <source>%s: zapisano %d mapę|%s: zapisano %d mapy|%s: zapisano %d map</source>
            <extracomment>%s: %d map written|%s: %d maps written</extracomment>
            <translation>%s: %d harita yazıldı|%s: %d harita yazıldı</translation>
        </message>
        <message id="kMapsToolBadValue">
            <source>%s: niewłaściwa wartość</source>
            <extracomment>%s: invalid value</extracomment>
            <translation>%s: geçersiz değer</translation>
        </message>
        <message id="kMapsToolNumberTwice">
            <source>%s: numer mapy %d występuje dwa razy</source>
            <extracomment>%s: map number %d appears twice</extracomment>
            <translation>%s: %d harita numarası iki kez geçiyor</translation>
        </message>
        <message id="kMapsToolTooMany">
            <source>%s: za dużo elementów (najwyżej %d)</source>
            <extracomment>%s: too many elements (at most %d)</extracomment>
            <translation>%s: çok fazla öğe (en fazla %d)</translation>
        </message>
        <message id="kMapsToolNoFreeNumber">
            <source>%s: brak wolnego numeru mapy</source>
            <extracomment>%s: no free map number</extracomment>
            <translation>%s: boş harita numarası yok</translation>
        </message>
    </context>
    <context>
        <name>reports</name>
        <message id="kRepProgressCaption">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Rapor</translation>
        </message>
        <message id="kRepAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Kes</translation>
        </message>
        <message id="kRepAccessSystem">
            <source>System kontroli dostępu</source>
            <extracomment>Access control system</extracomment>
            <translation>Erişim kontrol sistemi</translation>
        </message>
        <message id="kRepSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistem</translation>
        </message>
        <message id="kRepPrintDate">
            <source>Data wydruku </source>
            <extracomment>Printout date </extracomment>
            <translation>Yazdırma tarihi </translation>
        </message>
        <message id="kRepPage">
            <source>Strona:  </source>
            <extracomment>Page</extracomment>
            <translation>Sayfa:  </translation>
        </message>
        <message id="kRepRowNumber">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>No.</translation>
        </message>
        <message id="kRepPdfError">
            <source>ERROR: %d-%d</source>
            <extracomment>ERROR: %d-%d</extracomment>
            <translation>HATA: %d-%d</translation>
        </message>
        <message id="kRepFontMissing">
            <source>Brak czcionki %s (pakiet %s)</source>
            <extracomment>Font %s missing (package %s)</extracomment>
            <translation>%s yazı tipi eksik (%s paketi)</translation>
        </message>
        <message id="kRepNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>Sistemde PDF görüntüleyici bulunamadı</translation>
        </message>
        <message id="kRepCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>Cannot write the file %s</extracomment>
            <translation>%s dosyası yazılamıyor</translation>
        </message>
        <message id="kRepFileName">
            <source>Plik: %s</source>
            <extracomment>File: %s</extracomment>
            <translation>Dosya: %s</translation>
        </message>
        <message id="kRepSaved">
            <source>Raport został zapisany do pliku:</source>
            <extracomment>Report has been saved to file:</extracomment>
            <translation>Rapor dosyaya kaydedildi:</translation>
        </message>
        <message id="kRepNothingToExport">
            <source>Brak zdarzeń do eksportu</source>
            <extracomment>No events to export</extracomment>
            <translation>Dışa aktarılacak olay yok</translation>
        </message>
        <message id="kRepDataName">
            <source>dane%s.</source>
            <extracomment>data%s.</extracomment>
            <translation>veri%s.</translation>
        </message>
        <message id="kRepDataFilter">
            <source>Eksport danych %s</source>
            <extracomment>Data export %s</extracomment>
            <translation>Veri dışa aktarma %s</translation>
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
            <translation>&quot;%s&quot; dosyası oluşturulamıyor - hata:
%s</translation>
        </message>
        <message id="kRepSylkHeader">
            <source>Nelze zapsat počáteční hodnoty do souboru &quot;%s&quot; - chyba:
%s</source>
            <extracomment>Cannot write the initial values to the file &quot;%s&quot; - error:
%s</extracomment>
            <translation>Başlangıç değerleri &quot;%s&quot; dosyasına yazılamıyor - hata:
%s</translation>
        </message>
        <message id="kRepSylkCell">
            <source>Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:
%s</source>
            <extracomment>Error writing a text value to the file %s at row %d and column %d - error:
%s</extracomment>
            <translation>%s dosyasına %d satırı ve %d sütununda metin değeri yazılırken hata - hata:
%s</translation>
        </message>
        <message id="kRepSylkClose">
            <source>Soubor &quot;%s&quot; nelze uzavřít - chyba:
%s</source>
            <extracomment>The file &quot;%s&quot; cannot be closed - error:
%s</extracomment>
            <translation>&quot;%s&quot; dosyası kapatılamıyor - hata:
%s</translation>
        </message>
        <message id="kRepSylkZero">
            <source>Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0</source>
            <extracomment>The values (X,Y) must not reach the value 0</extracomment>
            <translation>(X,Y) değerleri 0 değerine ulaşmamalıdır</translation>
        </message>
        <message id="kRepWriteFailed">
            <source>Zapis pliku %s nie powiódł się: %s</source>
            <extracomment>Writing the file %s failed: %s</extracomment>
            <translation>%s dosyasının yazılması başarısız oldu: %s</translation>
        </message>
        <message id="kRepExportStopped">
            <source>Eksport został przerwany</source>
            <extracomment>The export was interrupted</extracomment>
            <translation>Dışa aktarma kesildi</translation>
        </message>
        <message id="kRepAskArchive">
            <source>Czy chcesz wyeksportować aktualne zdarzenia?</source>
            <extracomment>Do you want to export the current events?</extracomment>
            <translation>Güncel olayları dışa aktarmak istiyor musunuz?</translation>
        </message>
        <message id="kRepArchiveBusy">
            <source>Eksport zdarzeń już trwa (%s)</source>
            <extracomment>An event export is already running (%s)</extracomment>
            <translation>Bir olay dışa aktarımı zaten sürüyor (%s)</translation>
        </message>
        <message id="kRepArchiveNothing">
            <source>Brak nowych zdarzeń do eksportu</source>
            <extracomment>No new events to export</extracomment>
            <translation>Dışa aktarılacak yeni olay yok</translation>
        </message>
        <message id="kRepArchiveWritten">
            <source>Wyeksportowano zdarzeń: %d, pliki:</source>
            <extracomment>Events exported: %d, files:</extracomment>
            <translation>Dışa aktarılan olaylar: %d, dosyalar:</translation>
        </message>
        <message id="kRepArchiveFailed">
            <source>Eksport zdarzeń nie powiódł się: %s</source>
            <extracomment>The event export failed: %s</extracomment>
            <translation>Olay dışa aktarımı başarısız oldu: %s</translation>
        </message>
        <message id="kRepTargetFifo">
            <source>to potok nazwany (FIFO), a nie zwykły plik</source>
            <extracomment>it is a named pipe (FIFO), not a regular file</extracomment>
            <translation>bu bir adlandırılmış kanal (FIFO), normal bir dosya değil</translation>
        </message>
        <message id="kRepTargetDevice">
            <source>to urządzenie, a nie zwykły plik</source>
            <extracomment>it is a device, not a regular file</extracomment>
            <translation>bu bir cihaz, normal bir dosya değil</translation>
        </message>
        <message id="kRepTargetSocket">
            <source>to gniazdo, a nie zwykły plik</source>
            <extracomment>it is a socket, not a regular file</extracomment>
            <translation>bu bir soket, normal bir dosya değil</translation>
        </message>
        <message id="kRepTargetOther">
            <source>to nie jest zwykły plik</source>
            <extracomment>it is not a regular file</extracomment>
            <translation>bu normal bir dosya değil</translation>
        </message>
    </context>
    <context>
        <name>lang</name>
        <message id="kLangPolishName">
            <source>Polski (Polish)</source>
            <extracomment>Polski (Polish)</extracomment>
            <translation>Polski (Lehçe)</translation>
        </message>
        <message id="kLangPolishInfo">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <extracomment>Language version change will be apply after program restart!</extracomment>
            <translation>Dil sürümü değişikliği program yeniden başlatıldıktan sonra uygulanacak!</translation>
        </message>
        <message id="kLangLeftOut">
            <source>%s: pominięty (%s)</source>
            <extracomment>%s: left out (%s)</extracomment>
            <translation>%s: atlandı (%s)</translation>
        </message>
        <message id="kLangWhyEmpty">
            <source>nie wybrano pliku</source>
            <extracomment>no file chosen</extracomment>
            <translation>dosya seçilmedi</translation>
        </message>
        <message id="kLangWhyNotAFile">
            <source>to nie jest zwykły plik</source>
            <extracomment>not a regular file</extracomment>
            <translation>normal bir dosya değil</translation>
        </message>
        <message id="kLangWhyMissing">
            <source>brak pliku</source>
            <extracomment>file missing</extracomment>
            <translation>dosya yok</translation>
        </message>
        <message id="kLangWhyOutside">
            <source>plik spoza folderu lang</source>
            <extracomment>file outside the lang folder</extracomment>
            <translation>dosya lang klasörünün dışında</translation>
        </message>
        <message id="kLangWhyNotLoading">
            <source>plik nie ładuje się jako biblioteka</source>
            <extracomment>the file does not load as a library</extracomment>
            <translation>dosya kitaplık olarak yüklenmiyor</translation>
        </message>
        <message id="kLangWhyExportMissing">
            <source>brak jednej z funkcji modułu</source>
            <extracomment>one of the module's functions is missing</extracomment>
            <translation>modülün işlevlerinden biri eksik</translation>
        </message>
        <message id="kLangWhyCodePage">
            <source>nieznana strona kodowa</source>
            <extracomment>unknown code page</extracomment>
            <translation>bilinmeyen kod sayfası</translation>
        </message>
        <message id="kLangWhyBrokenCatalog">
            <source>uszkodzony katalog tekstów</source>
            <extracomment>damaged text catalog</extracomment>
            <translation>bozuk metin kataloğu</translation>
        </message>
        <message id="kLangWhyMismatch">
            <source>katalog tekstów niezgodny z funkcjami modułu</source>
            <extracomment>the text catalog disagrees with the module's functions</extracomment>
            <translation>metin kataloğu modülün işlevleriyle uyuşmuyor</translation>
        </message>
        <message id="kLangUnknown">
            <source>Nie ma modułu językowego &quot;%s&quot;</source>
            <extracomment>There is no language module &quot;%s&quot;</extracomment>
            <translation>&quot;%s&quot; dil modülü yok</translation>
        </message>
        <message id="kLangCheckFault">
            <source>%s: %s: %s</source>
            <extracomment>%s: %s: %s</extracomment>
            <translation>%s: %s: %s</translation>
        </message>
        <message id="kLangCheckOk">
            <source>%s: w porządku</source>
            <extracomment>%s: in order</extracomment>
            <translation>%s: sorun yok</translation>
        </message>
        <message id="kLangProblemMissing">
            <source>brak tłumaczenia</source>
            <extracomment>no translation</extracomment>
            <translation>çeviri yok</translation>
        </message>
        <message id="kLangProblemPlaceholders">
            <source>wstawki inne niż w tekście polskim</source>
            <extracomment>placeholders other than in the Polish text</extracomment>
            <translation>Lehçe metindekinden farklı yer tutucular</translation>
        </message>
        <message id="kLangProblemCodePage">
            <source>znak spoza strony kodowej %u</source>
            <extracomment>character outside code page %u</extracomment>
            <translation>%u kod sayfası dışında karakter</translation>
        </message>
        <message id="kLangProblemStored">
            <source>tekst zapisywany w pliku ma znak spoza strony kodowej 1250</source>
            <extracomment>a text stored in files has a character outside code page 1250</extracomment>
            <translation>dosyalara kaydedilen bir metinde 1250 kod sayfası dışında karakter var</translation>
        </message>
        <message id="kLangChosen">
            <source>Wybrano język %s.</source>
            <extracomment>Language %s chosen.</extracomment>
            <translation>%s dili seçildi.</translation>
        </message>
        <message id="kLangMissingCount">
            <source>%d brak|%d braki|%d braków</source>
            <extracomment>%d gap|%d gaps</extracomment>
            <translation>%d eksik|%d eksik</translation>
        </message>
        <message id="kLangSummary">
            <source>Moduły językowe: lista, sprawdzenie tłumaczeń, braki w tłumaczeniu i wybór języka, w którym program uruchomi się następnym razem.</source>
            <extracomment>Language modules: list, check of the translations, gaps in a translation and the choice of the language the program starts in next time.</extracomment>
            <translation>Dil modülleri: liste, çevirilerin denetimi, bir çevirideki eksikler ve programın bir sonraki başlatılışta kullanacağı dilin seçimi.</translation>
        </message>
    </context>
    <context>
        <name>sync</name>
        <message id="kSyncNewUser">
            <source>(Nowy)</source>
            <extracomment>(New)</extracomment>
            <translation>(Yeni)</translation>
        </message>
        <message id="kSyncEditorTitle">
            <source>Dane użytkowników tworzące konflikty</source>
            <extracomment> Incompatible user data</extracomment>
            <translation>Çakışan kullanıcı verileri</translation>
        </message>
        <message id="kSyncColId">
            <source>Numer ID</source>
            <extracomment>No ID</extracomment>
            <translation>ID no.</translation>
        </message>
        <message id="kSyncColName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Ad</translation>
        </message>
        <message id="kSyncColCard">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Kart/iButton</translation>
        </message>
        <message id="kSyncColCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Kod</translation>
        </message>
        <message id="kSyncColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Plan</translation>
        </message>
        <message id="kSyncColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Mevcut</translation>
        </message>
        <message id="kSyncOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Tamam</translation>
        </message>
        <message id="kSyncCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>İptal</translation>
        </message>
        <message id="kSyncPrevious">
            <source>Poprzedni</source>
            <extracomment>Previous</extracomment>
            <translation>Önceki</translation>
        </message>
        <message id="kSyncNext">
            <source>Następny</source>
            <extracomment>Next</extracomment>
            <translation>Sonraki</translation>
        </message>
        <message id="kSyncRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Sil</translation>
        </message>
        <message id="kSyncAskRemove">
            <source>Czy usunąć dane użytkownika z tego modułu?</source>
            <extracomment>Delete user data in module?</extracomment>
            <translation>Kullanıcının verileri bu modülden silinsin mi?</translation>
        </message>
        <message id="kSyncAskRemoveProgram">
            <source>Czy usunąć użytkownika również z programu?</source>
            <extracomment>Remove user from the program too?</extracomment>
            <translation>Kullanıcı programdan da silinsin mi?</translation>
        </message>
        <message id="kSyncAskUpdateProgram">
            <source>Zmieniono dane użytkownika w module.Czy zaktualizować też dane uzytkownika w programie?</source>
            <extracomment>The user's data were changed in the module.
Update the user's data in the program too?</extracomment>
            <translation>Kullanıcının verileri modülde değiştirildi.
Kullanıcının programdaki verileri de güncellensin mi?</translation>
        </message>
        <message id="kSyncUserOneKept">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>00001 id'li kullanıcı modülden silinemez. 
YÖNETİCİ yetkisi kapatılamaz,  
kod değiştirme de engellenemez.  </translation>
        </message>
        <message id="kSyncNewWord">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Yeni</translation>
        </message>
        <message id="kSyncNoFreeSlot">
            <source>W module nie ma wolnego miejsca dla użytkownika.</source>
            <extracomment>The module has no free place for the user.</extracomment>
            <translation>Modülde kullanıcı için boş yer yok.</translation>
        </message>
        <message id="kSyncWrongName">
            <source>Wprowadź inna nazwę użytkownika</source>
            <extracomment>Type other user name</extracomment>
            <translation>Başka bir kullanıcı adı girin</translation>
        </message>
        <message id="kSyncWrongCard">
            <source>Niepoprawny numer karty</source>
            <extracomment>Wrong card No.</extracomment>
            <translation>Hatalı kart numarası</translation>
        </message>
        <message id="kSyncOtherCard">
            <source>Wprowadź inny nr karty</source>
            <extracomment>Type other card No</extracomment>
            <translation>Başka bir kart no. girin</translation>
        </message>
        <message id="kSyncCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Kod 4 ile 12 rakam arasında olmalıdır</translation>
        </message>
        <message id="kSyncOtherCode">
            <source>Wprowadź inny kod</source>
            <extracomment>Type other code</extracomment>
            <translation>Başka bir kod girin</translation>
        </message>
        <message id="kSyncOtherIdentifier">
            <source>Ten sam użytkownik jest w programie pod innym numerem ID.</source>
            <extracomment>The same user is in the program under another ID number.</extracomment>
            <translation>Aynı kullanıcı programda başka bir ID numarasıyla var.</translation>
        </message>
    </context>
    <context>
        <name>tool</name>
        <message id="kToolHelpUsage">
            <source>użycie: vorta &lt;polecenie&gt; [opcje]</source>
            <extracomment>usage: vorta &lt;command&gt; [options]</extracomment>
            <translation>kullanım: vorta &lt;komut&gt; [seçenekler]</translation>
        </message>
        <message id="kToolHelpCommands">
            <source>polecenia:</source>
            <extracomment>commands:</extracomment>
            <translation>komutlar:</translation>
        </message>
        <message id="kToolHelpHelp">
            <source>wypisuje polecenia z ich użyciem; „vorta POLECENIE --help” opisuje jedno z nich</source>
            <extracomment>prints the commands with their usage; &quot;vorta COMMAND --help&quot; describes one of them</extracomment>
            <translation>komutları kullanımlarıyla birlikte yazdırır; &quot;vorta KOMUT --help&quot; bunlardan birini açıklar</translation>
        </message>
        <message id="kToolUsageWord">
            <source>użycie:</source>
            <extracomment>usage:</extracomment>
            <translation>kullanım:</translation>
        </message>
        <message id="kToolUnknownCommand">
            <source>nieznane polecenie „%s” (zobacz vorta --help)</source>
            <extracomment>unknown command &quot;%s&quot; (see vorta --help)</extracomment>
            <translation>bilinmeyen komut &quot;%s&quot; (bkz. vorta --help)</translation>
        </message>
        <message id="kToolUnknownOption">
            <source>nieznana opcja „%s”</source>
            <extracomment>unknown option &quot;%s&quot;</extracomment>
            <translation>bilinmeyen seçenek &quot;%s&quot;</translation>
        </message>
        <message id="kToolUnknownOrIncomplete">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>bilinmeyen veya eksik seçenek &quot;%s&quot;</translation>
        </message>
        <message id="kToolNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s bir değer gerektirir</translation>
        </message>
        <message id="kToolModuleRange">
            <source>--module przyjmuje adres 1..255</source>
            <extracomment>--module takes an address 1..255</extracomment>
            <translation>--module 1..255 arası bir adres alır</translation>
        </message>
        <message id="kToolPortConfigRequired">
            <source>--port i --config są wymagane</source>
            <extracomment>--port and --config are required</extracomment>
            <translation>--port ve --config gereklidir</translation>
        </message>
        <message id="kToolNoSuchModule">
            <source>konfiguracja nie ma modułu %d</source>
            <extracomment>the configuration has no module %d</extracomment>
            <translation>yapılandırmada %d modülü yok</translation>
        </message>
        <message id="kToolNoModules">
            <source>konfiguracja nie ma żadnego modułu</source>
            <extracomment>the configuration has no module</extracomment>
            <translation>yapılandırmada hiç modül yok</translation>
        </message>
        <message id="kToolKeyTooShort">
            <source>klucz musi mieć co najmniej dwa znaki.</source>
            <extracomment>the key must have at least two characters.</extracomment>
            <translation>anahtar en az iki karakter olmalıdır.</translation>
        </message>
        <message id="kToolSumVersion">
            <source>wypisuje identyfikator i wersję programu</source>
            <extracomment>prints the program's identifier and version</extracomment>
            <translation>programın tanımlayıcısını ve sürümünü yazdırır</translation>
        </message>
        <message id="kToolSumPorts">
            <source>wypisuje porty szeregowe komputera z nazwami COM, nazwami by-id i opisami urządzeń USB; zaznacza konwerter USB &lt;--&gt; RS485, który odpowiada, a przy porcie, którego nie można otworzyć, mówi dlaczego</source>
            <extracomment>prints the computer's serial ports with their COM names, by-id names and USB device descriptions; marks the USB &lt;--&gt; RS485 converter that answers, and says why a port cannot be opened</extracomment>
            <translation>bilgisayarın seri portlarını COM adları, by-id adları ve USB cihaz açıklamalarıyla yazdırır; yanıt veren USB &lt;--&gt; RS485 dönüştürücüyü işaretler ve bir portun neden açılamadığını söyler</translation>
        </message>
        <message id="kToolSumScan">
            <source>przeszukuje magistralę i wypisuje każdy moduł, gdy tylko się znajdzie: adres, numer seryjny (8 cyfr szesnastkowych) i system, w którym jest zarejestrowany („-”: ustawienia fabryczne, „?”: nie odczytano); na terminalu pokazuje postęp, na końcu podsumowanie (znalezione, nowe, obce, nieodpowiadające); z --config liczy moduły względem tej konfiguracji; kod wyjścia 0 po pełnym przeszukaniu, 1 gdy port się nie otwiera albo znika</source>
            <extracomment>searches the bus and prints each module as soon as it is found: address, serial number (8 hexadecimal digits) and the system it is registered in (&quot;-&quot;: factory settings, &quot;?&quot;: not read); shows the progress on a terminal and a summary at the end (found, new, foreign, not answering); with --config counts the modules against that configuration; exit code 0 after a full search, 1 when the port does not open or disappears</extracomment>
            <translation>veri yolunu tarar ve her modülü bulunur bulunmaz yazdırır: adres, seri numarası (8 onaltılık rakam) ve kayıtlı olduğu sistem (&quot;-&quot;: fabrika ayarları, &quot;?&quot;: okunmadı); terminalde ilerlemeyi, sonunda bir özeti gösterir (bulunan, yeni, yabancı, yanıt vermeyen); --config ile modülleri o yapılandırmaya göre sayar; tam aramadan sonra çıkış kodu 0, port açılmazsa veya kaybolursa 1</translation>
        </message>
        <message id="kToolSumStatus">
            <source>odpytuje moduły przez N sekund (domyślnie 5) i wypisuje ich stan; gdy port zniknie w trakcie, wypisuje ostatni znany stan i kończy kodem 1; gdy żaden moduł nie odpowiedział, kończy kodem 3</source>
            <extracomment>polls the modules for N seconds (default 5) and prints their state; when the port disappears meanwhile, prints the last known state and ends with code 1; when no module answered, ends with code 3</extracomment>
            <translation>modülleri N saniye (varsayılan 5) sorgular ve durumlarını yazdırır; port bu sırada kaybolursa son bilinen durumu yazdırır ve 1 koduyla biter; hiçbir modül yanıt vermezse 3 koduyla biter</translation>
        </message>
        <message id="kToolSumSetTime">
            <source>wpisuje czas lokalny komputera do zarejestrowanych modułów, które odpowiadają</source>
            <extracomment>writes the computer's local time to the registered modules that answer</extracomment>
            <translation>bilgisayarın yerel saatini yanıt veren kayıtlı modüllere yazar</translation>
        </message>
        <message id="kToolSumDoor">
            <source>włącza (--unblock) albo wyłącza (--end) odblokowanie przejścia jednego modułu</source>
            <extracomment>switches the passage unblocking of one module on (--unblock) or off (--end)</extracomment>
            <translation>bir modülün geçiş kilidi açmasını açar (--unblock) veya kapatır (--end)</translation>
        </message>
        <message id="kToolSumConfig">
            <source>tworzy plik konfiguracji (new), zmienia pola jego nagłówka (set), pokazuje go (info) albo przenosi do postaci JSON i z niej (export, import)</source>
            <extracomment>creates a configuration file (new), changes fields of its header (set), shows it (info) or converts it to and from JSON (export, import)</extracomment>
            <translation>bir yapılandırma dosyası oluşturur (new), başlığının alanlarını değiştirir (set), gösterir (info) veya JSON'a ve JSON'dan dönüştürür (export, import)</translation>
        </message>
        <message id="kToolSumRead">
            <source>odczytuje dane modułów i przyjmuje do pliku to, czym różnią się od konfiguracji (opcje i harmonogramy); z --compare-only tylko wypisuje różnice; różnice użytkowników są wypisywane</source>
            <extracomment>reads the modules' data and takes into the file what differs from the configuration (options and schedules); with --compare-only only prints the differences; user differences are printed</extracomment>
            <translation>modüllerin verilerini okur ve yapılandırmadan farklı olanı dosyaya alır (seçenekler ve planlar); --compare-only ile yalnızca farkları yazdırır; kullanıcı farkları yazdırılır</translation>
        </message>
        <message id="kToolSumWrite">
            <source>zapisuje konfigurację do modułów; z --only-changes tylko to, co zmieniono w programie</source>
            <extracomment>writes the configuration to the modules; with --only-changes only what was changed in the program</extracomment>
            <translation>yapılandırmayı modüllere yazar; --only-changes ile yalnızca programda değiştirileni</translation>
        </message>
        <message id="kToolSumRegister">
            <source>rejestruje moduły magistrali w konfiguracji: fabrycznie nowy moduł jest odczytywany, moduł innego systemu przywracany do ustawień fabrycznych i zapisywany</source>
            <extracomment>registers the modules of the bus in the configuration: a factory-new module is read, a module of another system is reset to factory settings and written</extracomment>
            <translation>veri yolundaki modülleri yapılandırmaya kaydeder: fabrikadan yeni bir modül okunur, başka bir sistemin modülü fabrika ayarlarına döndürülür ve yazılır</translation>
        </message>
        <message id="kToolSumEvents">
            <source>list: wypisuje bazę zdarzeń od najnowszych w kolumnach okna zdarzeń (--to obejmuje cały dzień, --filter stosuje zapisany filtr); filters: wypisuje zapisane filtry; export: wypisuje zdarzenia jako jeden obiekt JSON na wiersz w kolejności zapisu; decode: dekoduje jeden 8-bajtowy rekord zdarzenia; download: pobiera nowe zdarzenia modułów do bazy (Ctrl+C zapisuje to, co odczytano); report: zapisuje wybrane zdarzenia jako raport PDF albo eksport CSV, SYLK lub xlsx programu (D: RRRR-MM-DD, today, yesterday albo -N dni; --split N: części po N wierszy); archive: wykonuje eksport archiwalny konfiguracji z ustawieniami programu (--prm: jego instancja); push: wysyła nowe wiersze do centralnego magazynu PostgreSQL (C: conninfo, URI albo service=NAZWA, bez hasła); list --central: wypisuje ten magazyn</source>
            <extracomment>list: prints the event database newest first in the columns of the events window (--to covers the whole day, --filter applies a saved filter); filters: prints the saved filters; export: prints the events as one JSON object per line in the order stored; decode: decodes one 8-byte event record; download: fetches the modules' new events into the database (Ctrl+C saves what was read); report: writes the chosen events as the program's PDF report or CSV, SYLK or xlsx export (D: YYYY-MM-DD, today, yesterday or -N days; --split N: parts of N rows); archive: runs the configuration's archive export with the program's settings (--prm: its instance); push: sends new rows to the central PostgreSQL store (C: conninfo, URI or service=NAME, no password); list --central: lists that store</extracomment>
            <translation>list: olay veritabanını en yeniden başlayarak olay penceresinin sütunlarında yazdırır (--to tüm günü kapsar, --filter kayıtlı bir filtreyi uygular); filters: kayıtlı filtreleri yazdırır; export: olayları kayıt sırasıyla satır başına bir JSON nesnesi olarak yazdırır; decode: 8 baytlık bir olay kaydını çözer; download: modüllerin yeni olaylarını veritabanına alır (Ctrl+C okunanı kaydeder); report: seçilen olayları programın PDF raporu veya CSV, SYLK ya da xlsx dışa aktarımı olarak yazar (D: YYYY-AA-GG, today, yesterday veya -N gün; --split N: N satırlık parçalar); archive: yapılandırmanın arşiv dışa aktarımını programın ayarlarıyla çalıştırır (--prm: örneği); push: yeni satırları merkezi PostgreSQL deposuna gönderir (C: conninfo, URI veya service=AD, parolasız); list --central: o depoyu listeler</translation>
        </message>
        <message id="kToolSumSchedules">
            <source>show: wypisuje harmonogramy dzienne i tygodniowe, wyjątki i harmonogramy wyjątkowe; edit: zmienia je jedną operacją na wywołanie (plik zapisywany z kopią zapasową; odmowa podaje powód i niczego nie zmienia)</source>
            <extracomment>show: prints the daily and weekly schedules, the exceptions and the exceptional schedules; edit: changes them one operation per call (the file is saved with a backup; a refusal gives the reason and changes nothing)</extracomment>
            <translation>show: günlük ve haftalık planları, istisnaları ve istisnai planları yazdırır; edit: bunları çağrı başına bir işlemle değiştirir (dosya yedekle kaydedilir; ret nedenini söyler ve hiçbir şeyi değiştirmez)</translation>
        </message>
        <message id="kToolSumUsers">
            <source>list: wypisuje użytkowników z ich rekordami w modułach; add, remove: dodaje albo usuwa jednego; export: zapisuje ich jako CSV; import: importuje plik CSV (podgląd wiersz po wierszu; każdy błąd niczego nie zmienia i kończy kodem 1); sync: przyjmuje do pliku użytkowników dodanych albo zmienionych na klawiaturach modułów; settle: rozstrzyga według kryteriów użytkowników różniących się między modułami a plikiem</source>
            <extracomment>list: prints the users with their records in the modules; add, remove: adds or removes one; export: writes them as CSV; import: imports a CSV file (preview row by row; any error changes nothing and ends with code 1); sync: takes into the file the users added or changed at the modules' keypads; settle: settles by criteria the users that differ between the modules and the file</extracomment>
            <translation>list: kullanıcıları modüllerdeki kayıtlarıyla yazdırır; add, remove: bir kullanıcı ekler veya siler; export: onları CSV olarak yazar; import: bir CSV dosyasını içe aktarır (satır satır önizleme; herhangi bir hata hiçbir şeyi değiştirmez ve 1 koduyla biter); sync: modüllerin tuş takımlarında eklenen veya değiştirilen kullanıcıları dosyaya alır; settle: modüller ile dosya arasında farklı olan kullanıcıları ölçütlere göre çözer</translation>
        </message>
        <message id="kToolSumExplain">
            <source>mówi, czy użytkownik przejdzie przez drzwi modułu o danym czasie lokalnym i dlaczego, reguła po regule (kod wyjścia 0: dostęp, 1: brak dostępu, 2: błąd), albo wypisuje, kto przejdzie (--all-users)</source>
            <extracomment>tells whether a user passes the door of a module at a given local time and why, rule by rule (exit code 0: access, 1: no access, 2: error), or lists who passes (--all-users)</extracomment>
            <translation>bir kullanıcının belirli bir yerel saatte bir modülün kapısından geçip geçmediğini ve nedenini kural kural söyler (çıkış kodu 0: erişim, 1: erişim yok, 2: hata) veya kimlerin geçtiğini listeler (--all-users)</translation>
        </message>
        <message id="kToolReadNoFile">
            <source>Nie można otworzyć pliku konfiguracji %s.</source>
            <extracomment>Cannot open the configuration file %s.</extracomment>
            <translation>%s yapılandırma dosyası açılamıyor.</translation>
        </message>
        <message id="kToolReadWrongKey">
            <source>Pliku konfiguracji %s nie można odczytać: zły klucz albo uszkodzony plik.</source>
            <extracomment>The configuration file %s cannot be read: wrong key or damaged file.</extracomment>
            <translation>%s yapılandırma dosyası okunamıyor: yanlış anahtar veya bozuk dosya.</translation>
        </message>
        <message id="kToolReadVersion">
            <source>Plik konfiguracji %s ma wersję, której ten program nie obsługuje.</source>
            <extracomment>The configuration file %s has a version this program does not support.</extracomment>
            <translation>%s yapılandırma dosyasının sürümü bu program tarafından desteklenmiyor.</translation>
        </message>
        <message id="kToolReadTooShort">
            <source>Plik %s ma tylko %d bajt, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajty, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajtów, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.</source>
            <extracomment>The file %s has only %d byte, less than the smallest configuration (%d): it is cut or no configuration file.|The file %s has only %d bytes, less than the smallest configuration (%d): it is cut or no configuration file.</extracomment>
            <translation>%s dosyası yalnızca %d bayt, en küçük yapılandırmadan (%d) az: kesilmiş veya yapılandırma dosyası değil.|%s dosyası yalnızca %d bayt, en küçük yapılandırmadan (%d) az: kesilmiş veya yapılandırma dosyası değil.</translation>
        </message>
        <message id="kToolReadTruncated">
            <source>Plik konfiguracji %s jest ucięty: ma %d bajt, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajty, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajtów, a jego nagłówek zapowiada %d.</source>
            <extracomment>The configuration file %s is cut: it has %d byte, and its header announces %d.|The configuration file %s is cut: it has %d bytes, and its header announces %d.</extracomment>
            <translation>%s yapılandırma dosyası kesilmiş: %d bayt, başlığı ise %d bildiriyor.|%s yapılandırma dosyası kesilmiş: %d bayt, başlığı ise %d bildiriyor.</translation>
        </message>
        <message id="kToolReadInvalid">
            <source>Plik %s nie jest poprawnym plikiem konfiguracji (jest uszkodzony albo innego rodzaju).</source>
            <extracomment>The file %s is no valid configuration file (it is damaged or of another kind).</extracomment>
            <translation>%s dosyası geçerli bir yapılandırma dosyası değil (bozuk veya başka türde).</translation>
        </message>
        <message id="kToolLockSaving">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>%s dosyası şu anda başka bir program tarafından kaydediliyor.</translation>
        </message>
        <message id="kToolLockOpenIn">
            <source>Plik %s jest otwarty w programie %s (proces %d).</source>
            <extracomment>The file %s is open in the program %s (process %d).</extracomment>
            <translation>%s dosyası %s programında açık (işlem %d).</translation>
        </message>
        <message id="kToolLockSavingBy">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %d).</source>
            <extracomment>The file %s is being saved by the program %s (process %d).</extracomment>
            <translation>%s dosyası şu anda %s programı tarafından kaydediliyor (işlem %d).</translation>
        </message>
        <message id="kToolSaveNotRegular">
            <source>Nie można zapisać %s: to nie jest zwykły plik.</source>
            <extracomment>Cannot save %s: it is not a regular file.</extracomment>
            <translation>%s kaydedilemiyor: normal bir dosya değil.</translation>
        </message>
        <message id="kToolSaveNoFolder">
            <source>Nie można zapisać %s: jego folder nie istnieje.</source>
            <extracomment>Cannot save %s: its folder does not exist.</extracomment>
            <translation>%s kaydedilemiyor: klasörü yok.</translation>
        </message>
        <message id="kToolSaveLimits">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji.</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration.</extracomment>
            <translation>%s kaydedilemiyor: dosya biçimi bu yapılandırmayı alamıyor.</translation>
        </message>
        <message id="kToolSaveLimitsWhy">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji (%s).</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration (%s).</extracomment>
            <translation>%s kaydedilemiyor: dosya biçimi bu yapılandırmayı alamıyor (%s).</translation>
        </message>
        <message id="kToolSaveVerify">
            <source>Nie można zapisać %s: zapisany plik nie odczytał się jako ta konfiguracja, więc %s pozostał bez zmian.</source>
            <extracomment>Cannot save %s: the saved file did not read back as this configuration, so %s stayed unchanged.</extracomment>
            <translation>%s kaydedilemiyor: kaydedilen dosya bu yapılandırma olarak okunmadı, bu yüzden %s değişmeden kaldı.</translation>
        </message>
        <message id="kToolSaveFailed">
            <source>Nie można zapisać %s; pozostał bez zmian.</source>
            <extracomment>Cannot save %s; it stayed unchanged.</extracomment>
            <translation>%s kaydedilemiyor; değişmeden kaldı.</translation>
        </message>
        <message id="kToolSaveLockFile">
            <source>Nie można zapisać %s: nie można utworzyć jego pliku blokady %s.</source>
            <extracomment>Cannot save %s: its lock file %s cannot be created.</extracomment>
            <translation>%s kaydedilemiyor: kilit dosyası %s oluşturulamıyor.</translation>
        </message>
        <message id="kToolModulesList">
            <source>--modules przyjmuje adresy 1..255, np. 1,2,5 albo 1:0A0B0C0D</source>
            <extracomment>--modules takes addresses 1..255, e.g. 1,2,5 or 1:0A0B0C0D</extracomment>
            <translation>--modules 1..255 arası adresler alır, örn. 1,2,5 veya 1:0A0B0C0D</translation>
        </message>
        <message id="kToolSystemIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--system-id: od 4 do 10 cyfr szesnastkowych, jak w ustawieniach, albo 20 cyfr dla wszystkich dziesięciu bajtów)</source>
            <extracomment>Enter a valid system identifier! (--system-id: 4 to 10 hexadecimal digits, as in the settings, or 20 digits for all ten bytes)</extracomment>
            <translation>Geçerli bir sistem tanımlayıcısı girin! (--system-id: ayarlardaki gibi 4 ile 10 arası onaltılık rakam veya on baytın tümü için 20 rakam)</translation>
        </message>
        <message id="kToolPortRequired">
            <source>--port jest wymagany</source>
            <extracomment>--port is required</extracomment>
            <translation>--port gereklidir</translation>
        </message>
        <message id="kToolConfigOrModules">
            <source>podaj albo --config, albo --modules</source>
            <extracomment>give either --config or --modules</extracomment>
            <translation>--config veya --modules belirtin</translation>
        </message>
        <message id="kToolModulesNeedId">
            <source>--modules wymaga --system-id</source>
            <extracomment>--modules needs --system-id</extracomment>
            <translation>--modules, --system-id gerektirir</translation>
        </message>
        <message id="kToolNoModuleToTalkTo">
            <source>nie ma żadnego modułu, z którym można by się połączyć</source>
            <extracomment>there is no module to talk to</extracomment>
            <translation>iletişim kurulacak modül yok</translation>
        </message>
        <message id="kToolScanProgress">
            <source>Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduł|Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduły|Przeszukiwanie: %d z %d (adres %d), znaleziono %d modułów</source>
            <extracomment>Searching: %d of %d (address %d), %d module found|Searching: %d of %d (address %d), %d modules found</extracomment>
            <translation>Arama: %d / %d (adres %d), %d modül bulundu|Arama: %d / %d (adres %d), %d modül bulundu</translation>
        </message>
        <message id="kToolScanSilent">
            <source>Moduły konfiguracji, które nie odpowiadają: %s.</source>
            <extracomment>Modules of the configuration that do not answer: %s.</extracomment>
            <translation>Yapılandırmanın yanıt vermeyen modülleri: %s.</translation>
        </message>
        <message id="kToolScanNoConverter">
            <source>na porcie %s nie odpowiada żaden moduł, nie odpowiada nawet konwerter</source>
            <extracomment>no module answers on the port %s, not even the converter</extracomment>
            <translation>%s portunda hiçbir modül yanıt vermiyor, dönüştürücü bile</translation>
        </message>
        <message id="kToolScanEmptyBus">
            <source>na porcie %s nie odpowiada żaden moduł; konwerter odpowiada</source>
            <extracomment>no module answers on the port %s; the converter answers</extracomment>
            <translation>%s portunda hiçbir modül yanıt vermiyor; dönüştürücü yanıt veriyor</translation>
        </message>
        <message id="kToolStSecondsRange">
            <source>--seconds przyjmuje 0..3600</source>
            <extracomment>--seconds takes 0..3600</extracomment>
            <translation>--seconds 0..3600 alır</translation>
        </message>
        <message id="kToolStPortLost">
            <source>port: utracony w trakcie (%s)</source>
            <extracomment>port: lost meanwhile (%s)</extracomment>
            <translation>port: bu sırada kayboldu (%s)</translation>
        </message>
        <message id="kToolStLastKnown">
            <source>ostatni znany stan:</source>
            <extracomment>last known state:</extracomment>
            <translation>son bilinen durum:</translation>
        </message>
        <message id="kToolStPortLostSentence">
            <source>port %s zniknął w trakcie (%s); pokazany stan jest ostatnim znanym</source>
            <extracomment>the port %s disappeared meanwhile (%s); the state shown is the last known one</extracomment>
            <translation>%s portu bu sırada kayboldu (%s); gösterilen durum son bilinen durumdur</translation>
        </message>
        <message id="kToolStDeviceGone">
            <source>urządzenie zniknęło</source>
            <extracomment>the device disappeared</extracomment>
            <translation>cihaz kayboldu</translation>
        </message>
        <message id="kToolStClosedAfterFailures">
            <source>zamknął się po powtarzających się błędach odczytu albo zapisu</source>
            <extracomment>closed after repeated read or write errors</extracomment>
            <translation>tekrarlanan okuma veya yazma hatalarından sonra kapandı</translation>
        </message>
        <message id="kToolStLabelConverter">
            <source>konwerter</source>
            <extracomment>converter</extracomment>
            <translation>dönüştürücü</translation>
        </message>
        <message id="kToolStAnswers">
            <source>odpowiada</source>
            <extracomment>answers</extracomment>
            <translation>yanıt veriyor</translation>
        </message>
        <message id="kToolStNoAnswer">
            <source>nie odpowiada</source>
            <extracomment>does not answer</extracomment>
            <translation>yanıt vermiyor</translation>
        </message>
        <message id="kToolStModule">
            <source>moduł %d</source>
            <extracomment>module %d</extracomment>
            <translation>modül %d</translation>
        </message>
        <message id="kToolStLabelName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>ad</translation>
        </message>
        <message id="kToolStLabelLink">
            <source>połączenie</source>
            <extracomment>link</extracomment>
            <translation>bağlantı</translation>
        </message>
        <message id="kToolStLinkUp">
            <source>jest</source>
            <extracomment>up</extracomment>
            <translation>var</translation>
        </message>
        <message id="kToolStLinkDown">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>yok</translation>
        </message>
        <message id="kToolStLabelRegistration">
            <source>rejestracja</source>
            <extracomment>registration</extracomment>
            <translation>kayıt</translation>
        </message>
        <message id="kToolStRegFactory">
            <source>ustawienia fabryczne</source>
            <extracomment>factory settings</extracomment>
            <translation>fabrika ayarları</translation>
        </message>
        <message id="kToolStRegForeign">
            <source>inny system</source>
            <extracomment>another system</extracomment>
            <translation>başka sistem</translation>
        </message>
        <message id="kToolStRegOwn">
            <source>ten system</source>
            <extracomment>this system</extracomment>
            <translation>bu sistem</translation>
        </message>
        <message id="kToolStUnknown">
            <source>nieznana</source>
            <extracomment>unknown</extracomment>
            <translation>bilinmiyor</translation>
        </message>
        <message id="kToolStLabelIdentity">
            <source>tożsamość</source>
            <extracomment>identity</extracomment>
            <translation>kimlik</translation>
        </message>
        <message id="kToolStIdDiffers">
            <source>inny numer seryjny</source>
            <extracomment>another serial number</extracomment>
            <translation>başka seri numarası</translation>
        </message>
        <message id="kToolStIdNoSerial">
            <source>brak zapisanego numeru seryjnego</source>
            <extracomment>no stored serial number</extracomment>
            <translation>kayıtlı seri numarası yok</translation>
        </message>
        <message id="kToolStIdMalformed">
            <source>błędna odpowiedź</source>
            <extracomment>faulty answer</extracomment>
            <translation>hatalı yanıt</translation>
        </message>
        <message id="kToolStIdMatches">
            <source>numer seryjny zgodny</source>
            <extracomment>serial number matches</extracomment>
            <translation>seri numarası uyuşuyor</translation>
        </message>
        <message id="kToolStLabelState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>durum</translation>
        </message>
        <message id="kToolStStateNoLink">
            <source>brak komunikacji</source>
            <extracomment>no communication</extracomment>
            <translation>iletişim yok</translation>
        </message>
        <message id="kToolStStateNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>kayıtlı değil</translation>
        </message>
        <message id="kToolStStateSynchronised">
            <source>zarejestrowany i zsynchronizowany</source>
            <extracomment>registered and synchronised</extracomment>
            <translation>kayıtlı ve senkronize</translation>
        </message>
        <message id="kToolStStateRegistered">
            <source>zarejestrowany</source>
            <extracomment>registered</extracomment>
            <translation>kayıtlı</translation>
        </message>
        <message id="kToolStStateNotEvaluated">
            <source>nieoceniony</source>
            <extracomment>not evaluated</extracomment>
            <translation>değerlendirilmedi</translation>
        </message>
        <message id="kToolStLabelChanges">
            <source>zmiany</source>
            <extracomment>changes</extracomment>
            <translation>değişiklikler</translation>
        </message>
        <message id="kToolStNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>yok</translation>
        </message>
        <message id="kToolStChgNotAnswered">
            <source>moduł nie odpowiedział</source>
            <extracomment>the module did not answer</extracomment>
            <translation>modül yanıt vermedi</translation>
        </message>
        <message id="kToolStChgNoOwnWrite">
            <source>brak zapisu z tego komputera</source>
            <extracomment>no write from this computer</extracomment>
            <translation>bu bilgisayardan yazma yok</translation>
        </message>
        <message id="kToolStChgOtherPc">
            <source>zapis z innego komputera</source>
            <extracomment>written from another computer</extracomment>
            <translation>başka bilgisayardan yazıldı</translation>
        </message>
        <message id="kToolStChgPcOptions">
            <source>opcje zmienione w programie</source>
            <extracomment>options changed in the program</extracomment>
            <translation>programda seçenekler değiştirildi</translation>
        </message>
        <message id="kToolStChgPcSchedules">
            <source>harmonogramy zmienione w programie</source>
            <extracomment>schedules changed in the program</extracomment>
            <translation>programda planlar değiştirildi</translation>
        </message>
        <message id="kToolStChgPcUsers">
            <source>użytkownicy zmienieni w programie</source>
            <extracomment>users changed in the program</extracomment>
            <translation>programda kullanıcılar değiştirildi</translation>
        </message>
        <message id="kToolStChgModule">
            <source>dane zmienione w module</source>
            <extracomment>data changed in the module</extracomment>
            <translation>modülde veriler değiştirildi</translation>
        </message>
        <message id="kToolStChgModuleOptions">
            <source>opcje zmienione w module</source>
            <extracomment>options changed in the module</extracomment>
            <translation>modülde seçenekler değiştirildi</translation>
        </message>
        <message id="kToolStChgModuleUsers">
            <source>użytkownicy zmienieni w module</source>
            <extracomment>users changed in the module</extracomment>
            <translation>modülde kullanıcılar değiştirildi</translation>
        </message>
        <message id="kToolStChgModuleCat2">
            <source>kategoria 2 zmieniona w module</source>
            <extracomment>category 2 changed in the module</extracomment>
            <translation>modülde kategori 2 değiştirildi</translation>
        </message>
        <message id="kToolStChgModuleCat3">
            <source>kategoria 3 zmieniona w module</source>
            <extracomment>category 3 changed in the module</extracomment>
            <translation>modülde kategori 3 değiştirildi</translation>
        </message>
        <message id="kToolStLabelSummary">
            <source>niezgodności</source>
            <extracomment>mismatches</extracomment>
            <translation>uyuşmazlıklar</translation>
        </message>
        <message id="kToolStSumModule">
            <source>zmiany w module</source>
            <extracomment>changes in the module</extracomment>
            <translation>modüldeki değişiklikler</translation>
        </message>
        <message id="kToolStSumOtherPc">
            <source>zmiany z innego komputera</source>
            <extracomment>changes from another computer</extracomment>
            <translation>başka bilgisayardan değişiklikler</translation>
        </message>
        <message id="kToolStSumCompare">
            <source>porównanie do rozstrzygnięcia</source>
            <extracomment>comparison to settle</extracomment>
            <translation>çözülecek karşılaştırma</translation>
        </message>
        <message id="kToolStLabelAlarms">
            <source>stany i alarmy</source>
            <extracomment>states and alarms</extracomment>
            <translation>durumlar ve alarmlar</translation>
        </message>
        <message id="kToolStLabelFirmware">
            <source>oprogramowanie</source>
            <extracomment>firmware</extracomment>
            <translation>yazılım</translation>
        </message>
        <message id="kToolStLabelNotice">
            <source>uwaga</source>
            <extracomment>note</extracomment>
            <translation>not</translation>
        </message>
        <message id="kToolStLabelModel">
            <source>model</source>
            <extracomment>model</extracomment>
            <translation>model</translation>
        </message>
        <message id="kToolStLabelSupply">
            <source>zasilanie</source>
            <extracomment>power supply</extracomment>
            <translation>besleme</translation>
        </message>
        <message id="kToolStLabelClock">
            <source>zegar</source>
            <extracomment>clock</extracomment>
            <translation>saat</translation>
        </message>
        <message id="kToolStNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>okunmadı</translation>
        </message>
        <message id="kToolSetTimeNone">
            <source>żaden zarejestrowany moduł nie odpowiada</source>
            <extracomment>no registered module answers</extracomment>
            <translation>hiçbir kayıtlı modül yanıt vermiyor</translation>
        </message>
        <message id="kToolSetTimeNoneAt">
            <source>zarejestrowany moduł %d nie odpowiada</source>
            <extracomment>the registered module %d does not answer</extracomment>
            <translation>kayıtlı %d modülü yanıt vermiyor</translation>
        </message>
        <message id="kToolSetTimeSet">
            <source>moduł %d: zegar ustawiony na %s</source>
            <extracomment>module %d: clock set to %s</extracomment>
            <translation>modül %d: saat %s olarak ayarlandı</translation>
        </message>
        <message id="kToolSetTimeNotSet">
            <source>moduł %d: zegara nie ustawiono</source>
            <extracomment>module %d: clock not set</extracomment>
            <translation>modül %d: saat ayarlanmadı</translation>
        </message>
        <message id="kToolDoorWhat">
            <source>podaj --module A oraz --unblock albo --end</source>
            <extracomment>give --module A and --unblock or --end</extracomment>
            <translation>--module A ve --unblock veya --end belirtin</translation>
        </message>
        <message id="kToolDoorNoModule">
            <source>modułu %d nie ma na liście modułów</source>
            <extracomment>module %d is not in the module list</extracomment>
            <translation>%d modülü modül listesinde yok</translation>
        </message>
        <message id="kToolDoorOnDone">
            <source>moduł %d: włączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched on.</extracomment>
            <translation>modül %d: geçiş kilidi açma açıldı.</translation>
        </message>
        <message id="kToolDoorOnFailed">
            <source>moduł %d: nie udało się włączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking on.</extracomment>
            <translation>modül %d: geçiş kilidi açma açılamadı.</translation>
        </message>
        <message id="kToolDoorOffDone">
            <source>moduł %d: wyłączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched off.</extracomment>
            <translation>modül %d: geçiş kilidi açma kapatıldı.</translation>
        </message>
        <message id="kToolDoorOffFailed">
            <source>moduł %d: nie udało się wyłączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking off.</extracomment>
            <translation>modül %d: geçiş kilidi açma kapatılamadı.</translation>
        </message>
        <message id="kToolDoorNowUnblocked">
            <source>Przejście jest odblokowane.</source>
            <extracomment>The passage is unblocked.</extracomment>
            <translation>Geçiş kilidi açık.</translation>
        </message>
        <message id="kToolDoorNowNotUnblocked">
            <source>Przejście nie jest odblokowane.</source>
            <extracomment>The passage is not unblocked.</extracomment>
            <translation>Geçiş kilidi açık değil.</translation>
        </message>
        <message id="kToolUnknownSubcommand">
            <source>nieznane podpolecenie „%s”</source>
            <extracomment>unknown subcommand &quot;%s&quot;</extracomment>
            <translation>bilinmeyen alt komut &quot;%s&quot;</translation>
        </message>
        <message id="kToolIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--id: od 4 do 10 cyfr szesnastkowych, zapisywanych tak, jak wpisano, wielkimi literami)</source>
            <extracomment>Enter a valid system identifier! (--id: 4 to 10 hexadecimal digits, stored as typed, in capitals)</extracomment>
            <translation>Geçerli bir sistem tanımlayıcısı girin! (--id: 4 ile 10 arası onaltılık rakam, yazıldığı gibi büyük harflerle saklanır)</translation>
        </message>
        <message id="kToolNameLength">
            <source>nazwa systemu musi mieć od 1 do 64 znaków (--name).</source>
            <extracomment>the system name must have 1 to 64 characters (--name).</extracomment>
            <translation>sistem adı 1 ile 64 karakter arasında olmalıdır (--name).</translation>
        </message>
        <message id="kToolDescriptionLength">
            <source>opis może mieć najwyżej 128 znaków.</source>
            <extracomment>the description may have at most 128 characters.</extracomment>
            <translation>açıklama en fazla 128 karakter olabilir.</translation>
        </message>
        <message id="kToolPortNameLength">
            <source>nazwa portu musi mieć od 1 do 5 znaków (na przykład COM3).</source>
            <extracomment>the port name must have 1 to 5 characters (for example COM3).</extracomment>
            <translation>port adı 1 ile 5 karakter arasında olmalıdır (örneğin COM3).</translation>
        </message>
        <message id="kToolNotInCodePage">
            <source>„%s” ma znaki, których plik konfiguracji nie może przechować (strona kodowa 1250).</source>
            <extracomment>&quot;%s&quot; has characters the configuration file cannot hold (code page 1250).</extracomment>
            <translation>&quot;%s&quot; yapılandırma dosyasının saklayamayacağı karakterler içeriyor (kod sayfası 1250).</translation>
        </message>
        <message id="kToolIdAsBytes">
            <source>(bajty %s)</source>
            <extracomment>(bytes %s)</extracomment>
            <translation>(baytlar %s)</translation>
        </message>
        <message id="kToolIdNoLink">
            <source>uwaga: identyfikator systemu %s nie zaczyna się od czterech liter ani cyfr, więc VortaLight nie otworzy połączenia z tą konfiguracją; popraw go poleceniem „vorta config set %s --id ID”.</source>
            <extracomment>note: the system identifier %s does not start with four letters or digits, so VortaLight will not open a connection with this configuration; correct it with &quot;vorta config set %s --id ID&quot;.</extracomment>
            <translation>not: %s sistem tanımlayıcısı dört harf veya rakamla başlamıyor, bu yüzden VortaLight bu yapılandırmayla bağlantı açmayacak; &quot;vorta config set %s --id ID&quot; komutuyla düzeltin.</translation>
        </message>
        <message id="kToolModulesDistinct">
            <source>--modules przyjmuje różne adresy 1..255 rozdzielone przecinkami.</source>
            <extracomment>--modules takes different addresses 1..255 separated by commas.</extracomment>
            <translation>--modules virgülle ayrılmış farklı 1..255 adresleri alır.</translation>
        </message>
        <message id="kToolFileExists">
            <source>%s już istnieje; wybierz inną nazwę.</source>
            <extracomment>%s already exists; choose another name.</extracomment>
            <translation>%s zaten var; başka bir ad seçin.</translation>
        </message>
        <message id="kToolModulesCount">
            <source>%d moduł|%d moduły|%d modułów</source>
            <extracomment>%d module|%d modules</extracomment>
            <translation>%d modül|%d modül</translation>
        </message>
        <message id="kToolUsersCount">
            <source>%d użytkownik|%d użytkowników|%d użytkowników</source>
            <extracomment>%d user|%d users</extracomment>
            <translation>%d kullanıcı|%d kullanıcı</translation>
        </message>
        <message id="kToolNothingToSet">
            <source>nie ma nic do zmiany (podaj --id, --name, --description, --port, --alarm-sound, --popup-alarms albo --sound-alarms).</source>
            <extracomment>nothing to change (give --id, --name, --description, --port, --alarm-sound, --popup-alarms or --sound-alarms).</extracomment>
            <translation>değiştirilecek bir şey yok (--id, --name, --description, --port, --alarm-sound, --popup-alarms veya --sound-alarms belirtin).</translation>
        </message>
        <message id="kToolAlarmSoundPath">
            <source>plik dźwięku alarmu musi być ścieżką o najwyżej 255 znakach strony kodowej 1250 (--alarm-sound).</source>
            <extracomment>the alarm sound file must be a path of at most 255 characters of code page 1250 (--alarm-sound).</extracomment>
            <translation>alarm ses dosyası, 1250 kod sayfasının en fazla 255 karakterinden oluşan bir yol olmalıdır (--alarm-sound).</translation>
        </message>
        <message id="kToolConfigChanged">
            <source>zmieniono (identyfikator systemu %s)</source>
            <extracomment>changed (system identifier %s)</extracomment>
            <translation>değiştirildi (sistem tanımlayıcısı %s)</translation>
        </message>
        <message id="kToolOutputIsInput">
            <source>plik wyjściowy %s jest plikiem wejściowym polecenia.</source>
            <extracomment>the output file %s is the command's input file.</extracomment>
            <translation>%s çıkış dosyası komutun giriş dosyasıdır.</translation>
        </message>
        <message id="kToolCannotWrite">
            <source>nie można zapisać %s.</source>
            <extracomment>cannot write %s.</extracomment>
            <translation>%s yazılamıyor.</translation>
        </message>
        <message id="kToolCannotOpen">
            <source>nie można otworzyć %s.</source>
            <extracomment>cannot open %s.</extracomment>
            <translation>%s açılamıyor.</translation>
        </message>
        <message id="kToolCannotRead">
            <source>nie można odczytać %s.</source>
            <extracomment>cannot read %s.</extracomment>
            <translation>%s okunamıyor.</translation>
        </message>
        <message id="kToolNotJson">
            <source>%s nie jest poprawnym plikiem JSON (%s).</source>
            <extracomment>%s is no valid JSON file (%s).</extracomment>
            <translation>%s geçerli bir JSON dosyası değil (%s).</translation>
        </message>
        <message id="kToolNotConfiguration">
            <source>%s nie jest poprawną konfiguracją (%s).</source>
            <extracomment>%s is no valid configuration (%s).</extracomment>
            <translation>%s geçerli bir yapılandırma değil (%s).</translation>
        </message>
        <message id="kToolInfoVersion">
            <source>wersja</source>
            <extracomment>version</extracomment>
            <translation>sürüm</translation>
        </message>
        <message id="kToolInfoName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>ad</translation>
        </message>
        <message id="kToolInfoDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>açıklama</translation>
        </message>
        <message id="kToolInfoSystemId">
            <source>identyfikator systemu</source>
            <extracomment>system identifier</extracomment>
            <translation>sistem tanımlayıcısı</translation>
        </message>
        <message id="kToolInfoPort">
            <source>port</source>
            <extracomment>port</extracomment>
            <translation>port</translation>
        </message>
        <message id="kToolInfoModules">
            <source>moduły</source>
            <extracomment>modules</extracomment>
            <translation>modüller</translation>
        </message>
        <message id="kToolInfoUsers">
            <source>użytkownicy</source>
            <extracomment>users</extracomment>
            <translation>kullanıcılar</translation>
        </message>
        <message id="kToolInfoUsersValue">
            <source>%d (przypisań obecnych w modułach: %d)</source>
            <extracomment>%d (assignments present in modules: %d)</extracomment>
            <translation>%d (modüllerde mevcut atamalar: %d)</translation>
        </message>
        <message id="kToolInfoGroups">
            <source>grupy</source>
            <extracomment>groups</extracomment>
            <translation>gruplar</translation>
        </message>
        <message id="kToolInfoExceptions">
            <source>wyjątki</source>
            <extracomment>exceptions</extracomment>
            <translation>istisnalar</translation>
        </message>
        <message id="kToolInfoExtra">
            <source>nadmiarowe bajty</source>
            <extracomment>surplus bytes</extracomment>
            <translation>fazla baytlar</translation>
        </message>
        <message id="kToolInfoExtraValue">
            <source>%d po ostatnim bloku (nieodczytany)|%d po ostatnim bloku (nieodczytane)|%d po ostatnim bloku (nieodczytanych)</source>
            <extracomment>%d after the last block (not read)|%d after the last block (not read)</extracomment>
            <translation>son bloktan sonra %d (okunmadı)|son bloktan sonra %d (okunmadı)</translation>
        </message>
        <message id="kToolCaseUser">
            <source>użytkownik %d</source>
            <extracomment>user %d</extracomment>
            <translation>kullanıcı %d</translation>
        </message>
        <message id="kToolCaseNewUser">
            <source>użytkownik %d (nowy)</source>
            <extracomment>user %d (new)</extracomment>
            <translation>kullanıcı %d (yeni)</translation>
        </message>
        <message id="kToolCaseSlot">
            <source>w slocie %d</source>
            <extracomment>in slot %d</extracomment>
            <translation>%d yuvasında</translation>
        </message>
        <message id="kToolCaseUnknown">
            <source>nieznany programowi</source>
            <extracomment>unknown to the program</extracomment>
            <translation>program tarafından bilinmiyor</translation>
        </message>
        <message id="kToolCaseDiffers">
            <source>różni się</source>
            <extracomment>differs</extracomment>
            <translation>farklı</translation>
        </message>
        <message id="kToolCaseMissing">
            <source>brak w module</source>
            <extracomment>missing in the module</extracomment>
            <translation>modülde yok</translation>
        </message>
        <message id="kToolCaseDuplicate">
            <source>powtórzony</source>
            <extracomment>repeated</extracomment>
            <translation>tekrarlanan</translation>
        </message>
        <message id="kToolFieldCard">
            <source>karta</source>
            <extracomment>card</extracomment>
            <translation>kart</translation>
        </message>
        <message id="kToolFieldCode">
            <source>kod</source>
            <extracomment>code</extracomment>
            <translation>kod</translation>
        </message>
        <message id="kToolFieldName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>ad</translation>
        </message>
        <message id="kToolFieldIdentifier">
            <source>identyfikator</source>
            <extracomment>identifier</extracomment>
            <translation>tanımlayıcı</translation>
        </message>
        <message id="kToolFieldSchedule">
            <source>harmonogram</source>
            <extracomment>schedule</extracomment>
            <translation>plan</translation>
        </message>
        <message id="kToolFieldRights">
            <source>uprawnienia</source>
            <extracomment>rights</extracomment>
            <translation>yetkiler</translation>
        </message>
        <message id="kToolFieldPresence">
            <source>obecność</source>
            <extracomment>presence</extracomment>
            <translation>varlık</translation>
        </message>
        <message id="kToolDecisionTaken">
            <source>przyjęty do programu</source>
            <extracomment>taken into the program</extracomment>
            <translation>programa alındı</translation>
        </message>
        <message id="kToolDecisionIdGiven">
            <source>nadano identyfikator</source>
            <extracomment>identifier given</extracomment>
            <translation>tanımlayıcı verildi</translation>
        </message>
        <message id="kToolDecisionPut">
            <source>zapisany do modułu</source>
            <extracomment>written to the module</extracomment>
            <translation>modüle yazıldı</translation>
        </message>
        <message id="kToolDecisionSettled">
            <source>rozstrzygnięty</source>
            <extracomment>settled</extracomment>
            <translation>çözüldü</translation>
        </message>
        <message id="kToolDecisionFailed">
            <source>nie powiódł się</source>
            <extracomment>failed</extracomment>
            <translation>başarısız oldu</translation>
        </message>
        <message id="kToolDecisionLeft">
            <source>pozostawiony operatorowi</source>
            <extracomment>left to the operator</extracomment>
            <translation>operatöre bırakıldı</translation>
        </message>
        <message id="kToolDecisionProgramKept">
            <source>zapisano dane programu</source>
            <extracomment>the program's data written</extracomment>
            <translation>programın verileri yazıldı</translation>
        </message>
        <message id="kToolDecisionModuleCode">
            <source>przyjęto kod z modułu</source>
            <extracomment>code taken from the module</extracomment>
            <translation>kod modülden alındı</translation>
        </message>
        <message id="kToolAcceptWords">
            <source>--accept przyjmuje presence, card i code rozdzielone przecinkami</source>
            <extracomment>--accept takes presence, card and code separated by commas</extracomment>
            <translation>--accept virgülle ayrılmış presence, card ve code alır</translation>
        </message>
        <message id="kToolKeepWords">
            <source>--keep przyjmuje program albo module</source>
            <extracomment>--keep takes program or module</extracomment>
            <translation>--keep program veya module alır</translation>
        </message>
        <message id="kToolKindWords">
            <source>--kind przyjmuje options, schedules, users albo all</source>
            <extracomment>--kind takes options, schedules, users or all</extracomment>
            <translation>--kind options, schedules, users veya all alır</translation>
        </message>
        <message id="kToolPortClosedWhilePolling">
            <source>port szeregowy %s zamknął się podczas odpytywania modułów</source>
            <extracomment>the serial port %s closed while the modules were polled</extracomment>
            <translation>%s seri portu modüller sorgulanırken kapandı</translation>
        </message>
        <message id="kToolModuleResult">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>modül %d: %s</translation>
        </message>
        <message id="kToolModuleLine">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>modül %d: %s</translation>
        </message>
        <message id="kToolModuleLeftLine">
            <source>moduł %d, pozostaje: %s</source>
            <extracomment>module %d, remains: %s</extracomment>
            <translation>modül %d, kalan: %s</translation>
        </message>
        <message id="kToolTakenLine">
            <source>moduł %d, przyjęto do pliku: %s</source>
            <extracomment>module %d, taken into the file: %s</extracomment>
            <translation>modül %d, dosyaya alındı: %s</translation>
        </message>
        <message id="kToolDiffersLine">
            <source>moduł %d, różni się: %s</source>
            <extracomment>module %d, differs: %s</extracomment>
            <translation>modül %d, farklı: %s</translation>
        </message>
        <message id="kToolBothSides">
            <source>(program: %s | moduł: %s)</source>
            <extracomment>(program: %s | module: %s)</extracomment>
            <translation>(program: %s | modül: %s)</translation>
        </message>
        <message id="kToolConfigOrDb">
            <source>podaj albo --config F.kkd, albo --db F.s3db.</source>
            <extracomment>give either --config F.kkd or --db F.s3db.</extracomment>
            <translation>--config F.kkd veya --db F.s3db belirtin.</translation>
        </message>
        <message id="kToolNoEventDb">
            <source>nie ma bazy zdarzeń %s.</source>
            <extracomment>there is no event database %s.</extracomment>
            <translation>%s olay veritabanı yok.</translation>
        </message>
        <message id="kToolEventDbNotOpened">
            <source>nie można otworzyć bazy zdarzeń %s.</source>
            <extracomment>cannot open the event database %s.</extracomment>
            <translation>%s olay veritabanı açılamıyor.</translation>
        </message>
        <message id="kToolNoSavedFilter">
            <source>nie ma zapisanego filtra „%s” w %s.</source>
            <extracomment>there is no saved filter &quot;%s&quot; in %s.</extracomment>
            <translation>kayıtlı &quot;%s&quot; filtresi %s içinde yok.</translation>
        </message>
        <message id="kToolFilterSelectsNothing">
            <source>filtr „%s” nie wybiera żadnego rodzaju zdarzeń.</source>
            <extracomment>the filter &quot;%s&quot; selects no event kind.</extracomment>
            <translation>&quot;%s&quot; filtresi hiçbir olay türü seçmiyor.</translation>
        </message>
        <message id="kToolEventsNotRead">
            <source>nie można odczytać zdarzeń z %s.</source>
            <extracomment>cannot read the events from %s.</extracomment>
            <translation>%s içinden olaylar okunamıyor.</translation>
        </message>
        <message id="kToolAfterRange">
            <source>--after przyjmuje numer wiersza (auto_inc) od 0 w górę</source>
            <extracomment>--after takes a row number (auto_inc) from 0 up</extracomment>
            <translation>--after 0'dan başlayan bir satır numarası (auto_inc) alır</translation>
        </message>
        <message id="kToolWritingFailed">
            <source>zapis %s nie powiódł się.</source>
            <extracomment>writing %s failed.</extracomment>
            <translation>%s yazılamadı.</translation>
        </message>
        <message id="kToolEventsWritten">
            <source>Zapisano %d zdarzenie do %s|Zapisano %d zdarzenia do %s|Zapisano %d zdarzeń do %s</source>
            <extracomment>%d event written to %s|%d events written to %s</extracomment>
            <translation>%d olay %s içine yazıldı|%d olay %s içine yazıldı</translation>
        </message>
        <message id="kToolFiltersNotRead">
            <source>nie można odczytać zapisanych filtrów z %s.</source>
            <extracomment>cannot read the saved filters from %s.</extracomment>
            <translation>kayıtlı filtreler %s içinden okunamıyor.</translation>
        </message>
        <message id="kToolFilterAllKinds">
            <source>wszystkie rodzaje zdarzeń</source>
            <extracomment>all event kinds</extracomment>
            <translation>tüm olay türleri</translation>
        </message>
        <message id="kToolFilterNoKind">
            <source>żaden rodzaj zdarzeń</source>
            <extracomment>no event kind</extracomment>
            <translation>hiçbir olay türü</translation>
        </message>
        <message id="kToolFilterAllBut">
            <source>wszystkie rodzaje zdarzeń oprócz: %s</source>
            <extracomment>all event kinds except: %s</extracomment>
            <translation>şunlar dışında tüm olay türleri: %s</translation>
        </message>
        <message id="kToolFilterAllModules">
            <source>wszystkie</source>
            <extracomment>all</extracomment>
            <translation>tümü</translation>
        </message>
        <message id="kToolFilterLine">
            <source>zdarzenia: %s; moduły: %s; użytkownicy: %s</source>
            <extracomment>events: %s; modules: %s; users: %s</extracomment>
            <translation>olaylar: %s; modüller: %s; kullanıcılar: %s</translation>
        </message>
        <message id="kToolDecodeNotUnderstood">
            <source>nie rozumiem „%s” (rekord to 16 cyfr szesnastkowych; --now RRRR-MM-DD)</source>
            <extracomment>cannot understand &quot;%s&quot; (a record is 16 hexadecimal digits; --now YYYY-MM-DD)</extracomment>
            <translation>&quot;%s&quot; anlaşılamıyor (bir kayıt 16 onaltılık rakamdır; --now YYYY-AA-GG)</translation>
        </message>
        <message id="kToolDecodeRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>kayıt</translation>
        </message>
        <message id="kToolDecodeFields">
            <source>rodzaj %d (po złożeniu %d), kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d), year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>tür %d (birleşik %d), yıl kodu %d, ay %d, gün %d, %s, kullanıcı %d, ayrıntı %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeFieldsUser">
            <source>rodzaj %d (po złożeniu %d) z użytkownikiem, kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d) with a user, year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>kullanıcılı tür %d (birleşik %d), yıl kodu %d, ay %d, gün %d, %s, kullanıcı %d, ayrıntı %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeTime">
            <source>czas</source>
            <extracomment>time</extracomment>
            <translation>saat</translation>
        </message>
        <message id="kToolDecodeOldYear">
            <source>(dawne kodowanie roku)</source>
            <extracomment>(old year coding)</extracomment>
            <translation>(eski yıl kodlaması)</translation>
        </message>
        <message id="kToolDecodeInvalidDate">
            <source>błędna data (zapisywana jako 0)</source>
            <extracomment>invalid date (stored as 0)</extracomment>
            <translation>geçersiz tarih (0 olarak kaydedilir)</translation>
        </message>
        <message id="kToolDecodeOrderKey">
            <source>klucz kolejności</source>
            <extracomment>order key</extracomment>
            <translation>sıra anahtarı</translation>
        </message>
        <message id="kToolDecodeOrderKeyValue">
            <source>%d (następny klucz modułu, gdy jest większy od jego ostatniego)</source>
            <extracomment>%d (the module's next key when greater than its last one)</extracomment>
            <translation>%d (sonuncusundan büyük olduğunda modülün sonraki anahtarı)</translation>
        </message>
        <message id="kToolDecodeUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>kullanıcı</translation>
        </message>
        <message id="kToolDecodeDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>açıklama</translation>
        </message>
        <message id="kToolDecodeDetails">
            <source>szczegóły</source>
            <extracomment>details</extracomment>
            <translation>ayrıntılar</translation>
        </message>
        <message id="kToolDecodeNotStored">
            <source>nie zapisywany</source>
            <extracomment>not stored</extracomment>
            <translation>kaydedilmez</translation>
        </message>
        <message id="kToolDecodeDropped">
            <source>program pomija rekordy tego rodzaju</source>
            <extracomment>the program drops records of this kind</extracomment>
            <translation>program bu türdeki kayıtları atlar</translation>
        </message>
        <message id="kToolSecondsAbove0">
            <source>--seconds przyjmuje liczbę sekund większą od 0</source>
            <extracomment>--seconds takes a number of seconds above 0</extracomment>
            <translation>--seconds 0'dan büyük bir saniye sayısı alır</translation>
        </message>
        <message id="kToolToRead">
            <source>%d zdarzenie do odczytu|%d zdarzenia do odczytu|%d zdarzeń do odczytu</source>
            <extracomment>%d event to read|%d events to read</extracomment>
            <translation>okunacak %d olay|okunacak %d olay</translation>
        </message>
        <message id="kToolStored">
            <source>zapisano %d zdarzenie|zapisano %d zdarzenia|zapisano %d zdarzeń</source>
            <extracomment>%d event stored|%d events stored</extracomment>
            <translation>%d olay kaydedildi|%d olay kaydedildi</translation>
        </message>
        <message id="kToolOverwritten">
            <source>%d nieodczytane zdarzenie nadpisane w pamięci modułu|%d nieodczytane zdarzenia nadpisane w pamięci modułu|%d nieodczytanych zdarzeń nadpisanych w pamięci modułu</source>
            <extracomment>%d unread event overwritten in the module memory|%d unread events overwritten in the module memory</extracomment>
            <translation>modül belleğinde %d okunmamış olayın üzerine yazıldı|modül belleğinde %d okunmamış olayın üzerine yazıldı</translation>
        </message>
        <message id="kToolEventStoreFailed">
            <source>baza zdarzeń %s nie może zapisać odczytanych zdarzeń: %s; zdarzenia nie zapisane pozostają w modułach do następnego pobrania.</source>
            <extracomment>the event database %s cannot store the events read: %s; the events not stored stay in the modules until the next download.</extracomment>
            <translation>%s olay veritabanı okunan olayları kaydedemiyor: %s; kaydedilmeyen olaylar bir sonraki indirmeye kadar modüllerde kalır.</translation>
        </message>
        <message id="kToolCentralOnly">
            <source>--central czyta tylko magazyn centralny: bez --config, --db i --filter</source>
            <extracomment>--central reads only the central store: without --config, --db and --filter</extracomment>
            <translation>--central yalnızca merkezi depoyu okur: --config, --db ve --filter olmadan</translation>
        </message>
        <message id="kToolSiteNeedsCentral">
            <source>--site należy do --central</source>
            <extracomment>--site belongs to --central</extracomment>
            <translation>--site, --central'a aittir</translation>
        </message>
        <message id="kToolColSite">
            <source>Obiekt</source>
            <extracomment>Site</extracomment>
            <translation>Tesis</translation>
        </message>
        <message id="kToolSumAlarms">
            <source>wypisuje zgłoszone alarmy i stany modułów albo śledzi ich zmiany do Ctrl+C</source>
            <extracomment>prints the reported alarms and states of the modules or follows their changes until Ctrl+C</extracomment>
            <translation>modüllerin bildirilen alarmlarını ve durumlarını yazdırır veya Ctrl+C'ye kadar değişikliklerini izler</translation>
        </message>
        <message id="kToolSumCentral">
            <source>init: tworzy schemat i role centralnego magazynu zdarzeń (jako rola właściciela; ponowne wywołanie niczego nie zmienia)</source>
            <extracomment>init: creates the schema and roles of the central event store (as the owner role; a repeated call changes nothing)</extracomment>
            <translation>init: merkezi olay deposunun şemasını ve rollerini oluşturur (sahip rolü olarak; tekrarlanan çağrı hiçbir şeyi değiştirmez)</translation>
        </message>
        <message id="kToolReadToEnd">
            <source>odczytano do końca</source>
            <extracomment>read to the end</extracomment>
            <translation>sonuna kadar okundu</translation>
        </message>
        <message id="kToolNotReadToEnd">
            <source>nie odczytano do końca (%s), zostało %d zdarzenie do odczytu|nie odczytano do końca (%s), zostały %d zdarzenia do odczytu|nie odczytano do końca (%s), zostało %d zdarzeń do odczytu</source>
            <extracomment>not read to the end (%s), %d event left to read|not read to the end (%s), %d events left to read</extracomment>
            <translation>sonuna kadar okunmadı (%s), okunacak %d olay kaldı|sonuna kadar okunmadı (%s), okunacak %d olay kaldı</translation>
        </message>
        <message id="kToolDlNoAnswer">
            <source>moduł nie odpowiada</source>
            <extracomment>the module does not answer</extracomment>
            <translation>modül yanıt vermiyor</translation>
        </message>
        <message id="kToolDlFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>modül yazılımı çok eski</translation>
        </message>
        <message id="kToolDlNotRegistered">
            <source>moduł nie jest zarejestrowany w tym systemie</source>
            <extracomment>the module is not registered in this system</extracomment>
            <translation>modül bu sistemde kayıtlı değil</translation>
        </message>
        <message id="kToolDlNotStored">
            <source>odczytanych zdarzeń nie zapisano</source>
            <extracomment>the events read were not stored</extracomment>
            <translation>okunan olaylar kaydedilmedi</translation>
        </message>
        <message id="kToolDlInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>kesildi</translation>
        </message>
        <message id="kToolDlTimeLimit">
            <source>minął czas</source>
            <extracomment>time is up</extracomment>
            <translation>süre doldu</translation>
        </message>
        <message id="kToolDlPortClosed">
            <source>port się zamknął</source>
            <extracomment>the port closed</extracomment>
            <translation>port kapandı</translation>
        </message>
        <message id="kToolDlNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>okunmadı</translation>
        </message>
        <message id="kToolIdRange">
            <source>--id przyjmuje identyfikator użytkownika 1..65534</source>
            <extracomment>--id takes a user identifier 1..65534</extracomment>
            <translation>--id 1..65534 arası bir kullanıcı tanımlayıcısı alır</translation>
        </message>
        <message id="kToolEncodingWords">
            <source>--encoding przyjmuje utf-8 albo cp1250</source>
            <extracomment>--encoding takes utf-8 or cp1250</extracomment>
            <translation>--encoding utf-8 veya cp1250 alır</translation>
        </message>
        <message id="kToolRemoveNeedsId">
            <source>remove wymaga --id N</source>
            <extracomment>remove needs --id N</extracomment>
            <translation>remove, --id N gerektirir</translation>
        </message>
        <message id="kToolImportNeedsCsv">
            <source>import wymaga pliku CSV</source>
            <extracomment>import needs a CSV file</extracomment>
            <translation>import bir CSV dosyası gerektirir</translation>
        </message>
        <message id="kToolUserLedger">
            <source>nr ewidencyjny %s</source>
            <extracomment>ledger no. %s</extracomment>
            <translation>sicil no. %s</translation>
        </message>
        <message id="kToolUserCard">
            <source>karta %s</source>
            <extracomment>card %s</extracomment>
            <translation>kart %s</translation>
        </message>
        <message id="kToolUserCode">
            <source>kod: %s</source>
            <extracomment>code: %s</extracomment>
            <translation>kod: %s</translation>
        </message>
        <message id="kToolUserGroup">
            <source>grupa %d</source>
            <extracomment>group %d</extracomment>
            <translation>grup %d</translation>
        </message>
        <message id="kToolUserModuleGivenId">
            <source>identyfikator nadany w module %d</source>
            <extracomment>identifier given in module %d</extracomment>
            <translation>%d modülünde verilen tanımlayıcı</translation>
        </message>
        <message id="kToolUserDeleted">
            <source>(usunięty, zostanie wycofany z modułów przy zapisie)</source>
            <extracomment>(deleted, will be withdrawn from the modules at the next write)</extracomment>
            <translation>(silindi, bir sonraki yazmada modüllerden geri çekilecek)</translation>
        </message>
        <message id="kToolUserModuleLine">
            <source>moduł %d: %s, stan %s, slot %d, harmonogram %s, uprawnienia %s, limit %s</source>
            <extracomment>module %d: %s, state %s, slot %d, schedule %s, rights %s, limit %s</extracomment>
            <translation>modül %d: %s, durum %s, yuva %d, plan %s, yetkiler %s, sınır %s</translation>
        </message>
        <message id="kToolUserPresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>mevcut</translation>
        </message>
        <message id="kToolUserAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>yok</translation>
        </message>
        <message id="kToolUserMustChangeCode">
            <source>(musi zmienić kod)</source>
            <extracomment>(must change the code)</extracomment>
            <translation>(kodu değiştirmeli)</translation>
        </message>
        <message id="kToolCodeShown">
            <source>ustawiony w programie</source>
            <extracomment>set in the program</extracomment>
            <translation>programda ayarlandı</translation>
        </message>
        <message id="kToolCodeCollision">
            <source>taki sam jak u innego użytkownika</source>
            <extracomment>the same as another user's</extracomment>
            <translation>başka bir kullanıcınınkiyle aynı</translation>
        </message>
        <message id="kToolCodeFromModule">
            <source>nadany w module (program go nie zna)</source>
            <extracomment>given in the module (the program does not know it)</extracomment>
            <translation>modülde verildi (program bilmiyor)</translation>
        </message>
        <message id="kToolCodeOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>durum %d</translation>
        </message>
        <message id="kToolScheduleAlways">
            <source>dostęp</source>
            <extracomment>access</extracomment>
            <translation>erişim</translation>
        </message>
        <message id="kToolScheduleNever">
            <source>brak dostępu</source>
            <extracomment>no access</extracomment>
            <translation>erişim yok</translation>
        </message>
        <message id="kToolScheduleWeekly">
            <source>tygodniowy %d</source>
            <extracomment>weekly %d</extracomment>
            <translation>haftalık %d</translation>
        </message>
        <message id="kToolSchDailyHeader">
            <source>harmonogramy dzienne (%s):</source>
            <extracomment>daily schedules (%s):</extracomment>
            <translation>günlük planlar (%s):</translation>
        </message>
        <message id="kToolSchWeeklyHeader">
            <source>harmonogramy tygodniowe (%s):</source>
            <extracomment>weekly schedules (%s):</extracomment>
            <translation>haftalık planlar (%s):</translation>
        </message>
        <message id="kToolSchExceptionsHeader">
            <source>wyjątki (w kolejności priorytetu):</source>
            <extracomment>exceptions (in order of priority):</extracomment>
            <translation>istisnalar (öncelik sırasıyla):</translation>
        </message>
        <message id="kToolSchEveryYear">
            <source>(co roku)</source>
            <extracomment>(every year)</extracomment>
            <translation>(her yıl)</translation>
        </message>
        <message id="kToolSchNoChange">
            <source>bez zmian</source>
            <extracomment>no change</extracomment>
            <translation>değişiklik yok</translation>
        </message>
        <message id="kToolSchExcDailyHeader">
            <source>wyjątkowe harmonogramy dzienne:</source>
            <extracomment>exceptional daily schedules:</extracomment>
            <translation>istisnai günlük planlar:</translation>
        </message>
        <message id="kToolSchGiveYes">
            <source>(podaj --yes, aby usunąć)</source>
            <extracomment>(give --yes to remove)</extracomment>
            <translation>(silmek için --yes belirtin)</translation>
        </message>
        <message id="kToolSchWrongArgs">
            <source>złe argumenty operacji %s</source>
            <extracomment>wrong arguments of the operation %s</extracomment>
            <translation>%s işleminin bağımsız değişkenleri yanlış</translation>
        </message>
        <message id="kToolSchUnknownOp">
            <source>nieznana operacja „%s”</source>
            <extracomment>unknown operation &quot;%s&quot;</extracomment>
            <translation>bilinmeyen işlem &quot;%s&quot;</translation>
        </message>
        <message id="kToolSchNoOp">
            <source>nie podano operacji</source>
            <extracomment>no operation given</extracomment>
            <translation>işlem belirtilmedi</translation>
        </message>
        <message id="kToolSchDailyAdded">
            <source>dodano harmonogram dzienny %d</source>
            <extracomment>daily schedule %d added</extracomment>
            <translation>günlük plan %d eklendi</translation>
        </message>
        <message id="kToolSchDailyRemoved">
            <source>usunięto harmonogram dzienny %d</source>
            <extracomment>daily schedule %d removed</extracomment>
            <translation>günlük plan %d silindi</translation>
        </message>
        <message id="kToolSchDailyRenamed">
            <source>zmieniono nazwę harmonogramu dziennego %d</source>
            <extracomment>daily schedule %d renamed</extracomment>
            <translation>günlük plan %d yeniden adlandırıldı</translation>
        </message>
        <message id="kToolSchFrameAdded">
            <source>dodano ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d added</extracomment>
            <translation>dilim %d (günlük plan %d) eklendi</translation>
        </message>
        <message id="kToolSchFrameSet">
            <source>ustawiono ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d set</extracomment>
            <translation>dilim %d (günlük plan %d) ayarlandı</translation>
        </message>
        <message id="kToolSchFrameRemoved">
            <source>usunięto ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d removed</extracomment>
            <translation>dilim %d (günlük plan %d) silindi</translation>
        </message>
        <message id="kToolSchWeeklyAdded">
            <source>dodano harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d added</extracomment>
            <translation>haftalık plan %d eklendi</translation>
        </message>
        <message id="kToolSchWeeklyRemoved">
            <source>usunięto harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d removed</extracomment>
            <translation>haftalık plan %d silindi</translation>
        </message>
        <message id="kToolSchWeeklyRenamed">
            <source>zmieniono nazwę harmonogramu tygodniowego %d</source>
            <extracomment>weekly schedule %d renamed</extracomment>
            <translation>haftalık plan %d yeniden adlandırıldı</translation>
        </message>
        <message id="kToolSchWeeklySet">
            <source>ustawiono harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d set</extracomment>
            <translation>haftalık plan %d ayarlandı</translation>
        </message>
        <message id="kToolSchExceptionAdded">
            <source>dodano wyjątek %d</source>
            <extracomment>exception %d added</extracomment>
            <translation>istisna %d eklendi</translation>
        </message>
        <message id="kToolSchExceptionChanged">
            <source>zmieniono wyjątek %d</source>
            <extracomment>exception %d changed</extracomment>
            <translation>istisna %d değiştirildi</translation>
        </message>
        <message id="kToolSchExceptionRemoved">
            <source>usunięto wyjątek %d</source>
            <extracomment>exception %d removed</extracomment>
            <translation>istisna %d silindi</translation>
        </message>
        <message id="kToolSchExceptionMoved">
            <source>przeniesiono wyjątek %d na pozycję %d</source>
            <extracomment>exception %d moved to position %d</extracomment>
            <translation>istisna %d, %d konumuna taşındı</translation>
        </message>
        <message id="kToolSchExceptionValueSet">
            <source>ustawiono wartość harmonogramu tygodniowego %d w wyjątku %d</source>
            <extracomment>value of weekly schedule %d set in exception %d</extracomment>
            <translation>haftalık plan %d değeri istisna %d içinde ayarlandı</translation>
        </message>
        <message id="kToolSchExcDailyAdded">
            <source>dodano wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d added</extracomment>
            <translation>istisnai günlük plan %d eklendi</translation>
        </message>
        <message id="kToolSchExcDailyRemoved">
            <source>usunięto wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d removed</extracomment>
            <translation>istisnai günlük plan %d silindi</translation>
        </message>
        <message id="kToolSchExcDailyRenamed">
            <source>zmieniono nazwę wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>exceptional daily schedule %d renamed</extracomment>
            <translation>istisnai günlük plan %d yeniden adlandırıldı</translation>
        </message>
        <message id="kToolSchExcFrameAdded">
            <source>dodano ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d added</extracomment>
            <translation>dilim %d (istisnai günlük plan %d) eklendi</translation>
        </message>
        <message id="kToolSchExcFrameSet">
            <source>ustawiono ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d set</extracomment>
            <translation>dilim %d (istisnai günlük plan %d) ayarlandı</translation>
        </message>
        <message id="kToolSchExcFrameRemoved">
            <source>usunięto ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d removed</extracomment>
            <translation>dilim %d (istisnai günlük plan %d) silindi</translation>
        </message>
        <message id="kToolSchUserAssigned">
            <source>przypisano harmonogram użytkownikowi %d</source>
            <extracomment>schedule assigned to user %d</extracomment>
            <translation>plan, %d kullanıcısına atandı</translation>
        </message>
        <message id="kToolSchGroupAssigned">
            <source>przypisano harmonogram grupie %d</source>
            <extracomment>schedule assigned to group %d</extracomment>
            <translation>plan, %d grubuna atandı</translation>
        </message>
        <message id="kToolExpNobody">
            <source>nikt nie przejdzie</source>
            <extracomment>nobody passes</extracomment>
            <translation>kimse geçemez</translation>
        </message>
        <message id="kToolExpVerdict">
            <source>werdykt</source>
            <extracomment>verdict</extracomment>
            <translation>karar</translation>
        </message>
        <message id="kToolRuleModule">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>modül</translation>
        </message>
        <message id="kToolRuleUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>kullanıcı</translation>
        </message>
        <message id="kToolRuleDoor">
            <source>przejście</source>
            <extracomment>passage</extracomment>
            <translation>geçiş</translation>
        </message>
        <message id="kToolRuleRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>kayıt</translation>
        </message>
        <message id="kToolRuleState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>durum</translation>
        </message>
        <message id="kToolRuleGroup">
            <source>grupa</source>
            <extracomment>group</extracomment>
            <translation>grup</translation>
        </message>
        <message id="kToolRuleLimit">
            <source>limit</source>
            <extracomment>limit</extracomment>
            <translation>sınır</translation>
        </message>
        <message id="kToolRuleWeekly">
            <source>harmonogram tygodniowy</source>
            <extracomment>weekly schedule</extracomment>
            <translation>haftalık plan</translation>
        </message>
        <message id="kToolRuleException">
            <source>wyjątek</source>
            <extracomment>exception</extracomment>
            <translation>istisna</translation>
        </message>
        <message id="kToolRuleDay">
            <source>dzień</source>
            <extracomment>day</extracomment>
            <translation>gün</translation>
        </message>
        <message id="kToolRuleFrame">
            <source>ramka</source>
            <extracomment>frame</extracomment>
            <translation>dilim</translation>
        </message>
        <message id="kToolReportOneFormat">
            <source>podaj jedną z opcji --pdf, --csv, --slk i --xlsx.</source>
            <extracomment>give one of the options --pdf, --csv, --slk and --xlsx.</extracomment>
            <translation>--pdf, --csv, --slk ve --xlsx seçeneklerinden birini belirtin.</translation>
        </message>
        <message id="kToolReportCannotWrite">
            <source>nie można zapisać %s (%s).</source>
            <extracomment>cannot write %s (%s).</extracomment>
            <translation>%s yazılamıyor (%s).</translation>
        </message>
        <message id="kToolReportNothing">
            <source>brak zdarzeń do raportu: nie zapisano pliku</source>
            <extracomment>no events for the report: no file written</extracomment>
            <translation>rapor için olay yok: dosya yazılmadı</translation>
        </message>
        <message id="kToolReportRows">
            <source>%d zdarzenie|%d zdarzenia|%d zdarzeń</source>
            <extracomment>%d event|%d events</extracomment>
            <translation>%d olay|%d olay</translation>
        </message>
        <message id="kToolReportPages">
            <source>na %d stronie|na %d stronach|na %d stronach</source>
            <extracomment>on %d page|on %d pages</extracomment>
            <translation>%d sayfada|%d sayfada</translation>
        </message>
        <message id="kToolArchiveNeedsConfig">
            <source>podaj --config F.kkd (archiwizacja działa według jej ustawień).</source>
            <extracomment>give --config F.kkd (the archive follows its settings).</extracomment>
            <translation>--config F.kkd belirtin (arşivleme onun ayarlarına göre çalışır).</translation>
        </message>
        <message id="kToolArchiveBusy">
            <source>zdarzenia z %s archiwizuje teraz %s.</source>
            <extracomment>the events of %s are being archived by %s now.</extracomment>
            <translation>%s olayları şu anda %s tarafından arşivleniyor.</translation>
        </message>
        <message id="kToolAnotherProgram">
            <source>inny program</source>
            <extracomment>another program</extracomment>
            <translation>başka bir program</translation>
        </message>
        <message id="kToolProgramProcess">
            <source>%s (proces %d)</source>
            <extracomment>%s (process %d)</extracomment>
            <translation>%s (işlem %d)</translation>
        </message>
        <message id="kToolArchiveFailed">
            <source>archiwizacja do %s nie powiodła się (%s); nie pozostawiono pliku, a następna archiwizacja zacznie od tego samego zdarzenia.</source>
            <extracomment>archiving to %s failed (%s); no file was left, and the next archive starts from the same event.</extracomment>
            <translation>%s içine arşivleme başarısız oldu (%s); hiçbir dosya bırakılmadı ve sonraki arşivleme aynı olaydan başlayacak.</translation>
        </message>
        <message id="kToolArchiveNothing">
            <source>brak nowych zdarzeń: nie zapisano pliku</source>
            <extracomment>no new events: no file written</extracomment>
            <translation>yeni olay yok: dosya yazılmadı</translation>
        </message>
        <message id="kToolArchiveRows">
            <source>zarchiwizowano %d zdarzenie|zarchiwizowano %d zdarzenia|zarchiwizowano %d zdarzeń</source>
            <extracomment>%d event archived|%d events archived</extracomment>
            <translation>%d olay arşivlendi|%d olay arşivlendi</translation>
        </message>
        <message id="kToolSaveReadOnly">
            <source>Nie można zapisać %s: plik jest tylko do odczytu, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: the file is read-only, so it was left unchanged.</extracomment>
            <translation>%s kaydedilemiyor: dosya salt okunur, bu yüzden değiştirilmeden bırakıldı.</translation>
        </message>
        <message id="kToolNoBackup">
            <source>uwaga: nie udało się zrobić kopii zapasowej %s w %s (%s).</source>
            <extracomment>note: could not make a backup of %s in %s (%s).</extracomment>
            <translation>not: %s dosyasının yedeği %s içinde oluşturulamadı (%s).</translation>
        </message>
        <message id="kToolEventDbLocked">
            <source>baza zdarzeń %s jest zablokowana przez %s.</source>
            <extracomment>the event database %s is locked by %s.</extracomment>
            <translation>%s olay veritabanı %s tarafından kilitlenmiş.</translation>
        </message>
        <message id="kToolOutputIsReadInput">
            <source>Nie można zapisać %s: to plik, który to polecenie czyta, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: it is the file this command reads, so it was left unchanged.</extracomment>
            <translation>%s kaydedilemiyor: bu komutun okuduğu dosya, bu yüzden değiştirilmeden bırakıldı.</translation>
        </message>
        <message id="kToolOutputLoop">
            <source>Nie można zapisać %s: nie da się dojść do pliku (pętla dowiązań symbolicznych).</source>
            <extracomment>Cannot save %s: the file cannot be reached (a loop of symbolic links).</extracomment>
            <translation>%s kaydedilemiyor: dosyaya ulaşılamıyor (sembolik bağlantı döngüsü).</translation>
        </message>
        <message id="kToolStNoModuleAnswered">
            <source>żaden moduł nie odpowiedział</source>
            <extracomment>no module answered</extracomment>
            <translation>hiçbir modül yanıt vermedi</translation>
        </message>
        <message id="kToolCentralPassword">
            <source>tekst połączenia zawiera hasło; trzymaj je w ~/.pgpass albo użyj certyfikatu klienta.</source>
            <extracomment>the connection text holds a password; keep it in ~/.pgpass or use a client certificate.</extracomment>
            <translation>bağlantı metni bir parola içeriyor; onu ~/.pgpass dosyasında tutun veya bir istemci sertifikası kullanın.</translation>
        </message>
        <message id="kToolCentralNoConnect">
            <source>nie można połączyć się z magazynem centralnym: %s</source>
            <extracomment>cannot connect to the central store: %s</extracomment>
            <translation>merkezi depoya bağlanılamıyor: %s</translation>
        </message>
        <message id="kToolCentralNeeded">
            <source>podaj magazyn centralny: --central C.</source>
            <extracomment>give the central store with --central C.</extracomment>
            <translation>merkezi depoyu --central C ile belirtin.</translation>
        </message>
        <message id="kToolCentralCreated">
            <source>utworzono magazyn centralny w wersji %s z rolami vorta_site i vorta_report</source>
            <extracomment>the central store created, version %s, with the roles vorta_site and vorta_report</extracomment>
            <translation>merkezi depo oluşturuldu, sürüm %s, vorta_site ve vorta_report rolleriyle</translation>
        </message>
        <message id="kToolCentralPresent">
            <source>magazyn centralny w wersji %s już istnieje (role vorta_site i vorta_report)</source>
            <extracomment>the central store of version %s is present already (roles vorta_site and vorta_report)</extracomment>
            <translation>%s sürümündeki merkezi depo zaten var (vorta_site ve vorta_report rolleri)</translation>
        </message>
        <message id="kToolCentralOtherVersion">
            <source>magazyn centralny ma wersję %s, a ten program tworzy wersję %s; niczego nie zmieniono.</source>
            <extracomment>the central store holds version %s and this program creates version %s; nothing was changed.</extracomment>
            <translation>merkezi depo %s sürümünde, bu program ise %s sürümünü oluşturuyor; hiçbir şey değiştirilmedi.</translation>
        </message>
        <message id="kToolPushBatchRange">
            <source>--batch przyjmuje liczbę wierszy 1..100000</source>
            <extracomment>--batch takes a number of rows 1..100000</extracomment>
            <translation>--batch 1..100000 arası bir satır sayısı alır</translation>
        </message>
        <message id="kToolPushRetryRange">
            <source>--retry-for przyjmuje liczbę sekund 0..604800</source>
            <extracomment>--retry-for takes a number of seconds 0..604800</extracomment>
            <translation>--retry-for 0..604800 arası bir saniye sayısı alır</translation>
        </message>
        <message id="kToolPushLine">
            <source>obiekt %s, źródło %s: wysłane: %d, wstawione: %d, powtórzone: %d, naprawione: %d, znacznik: %d z najnowszego %d</source>
            <extracomment>site %s, source %s: sent: %d, inserted: %d, repeated: %d, repaired: %d, mark: %d of the newest %d</extracomment>
            <translation>tesis %s, kaynak %s: gönderilen: %d, eklenen: %d, tekrarlanan: %d, onarılan: %d, işaret: %d, en yeni %d</translation>
        </message>
        <message id="kToolPushDiverged">
            <source>%s; wyślij ją jako nowe źródło z --new-source (jej zdarzenia programu zostaną wysłane ponownie).</source>
            <extracomment>%s; push it as a new source with --new-source (its program events will be sent again).</extracomment>
            <translation>%s; onu --new-source ile yeni bir kaynak olarak gönderin (program olayları yeniden gönderilecek).</translation>
        </message>
        <message id="kToolPushInterrupted">
            <source>przerwano; wysyłaną partię wycofano.</source>
            <extracomment>interrupted; the batch in progress was rolled back.</extracomment>
            <translation>kesildi; sürmekte olan parti geri alındı.</translation>
        </message>
        <message id="kToolPushLocalFailed">
            <source>nie można odczytać ani zapisać bazy zdarzeń %s.</source>
            <extracomment>the event database %s cannot be read or written.</extracomment>
            <translation>%s olay veritabanı okunamıyor veya yazılamıyor.</translation>
        </message>
        <message id="kToolAlarmsSecondsRange">
            <source>--seconds przyjmuje 0..86400</source>
            <extracomment>--seconds takes 0..86400</extracomment>
            <translation>--seconds 0..86400 alır</translation>
        </message>
        <message id="kToolAlarmsPortLost">
            <source>port %s zniknął w trakcie działania</source>
            <extracomment>the port %s was lost during the run</extracomment>
            <translation>%s portu çalışma sırasında kayboldu</translation>
        </message>
        <message id="kToolAlarmsModule">
            <source>moduł %d %s</source>
            <extracomment>module %d %s</extracomment>
            <translation>modül %d %s</translation>
        </message>
        <message id="kToolAlarmsEntry">
            <source>wiersz %d %s: stan %d, %s, %s</source>
            <extracomment>row %d %s: state %d, %s, %s</extracomment>
            <translation>satır %d %s: durum %d, %s, %s</translation>
        </message>
        <message id="kToolAlarmsActive">
            <source>aktywny</source>
            <extracomment>active</extracomment>
            <translation>etkin</translation>
        </message>
        <message id="kToolAlarmsInactive">
            <source>nieaktywny</source>
            <extracomment>inactive</extracomment>
            <translation>etkin değil</translation>
        </message>
        <message id="kToolAlarmsKindState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>durum</translation>
        </message>
        <message id="kToolAlarmsKindAlarm">
            <source>alarm</source>
            <extracomment>alarm</extracomment>
            <translation>alarm</translation>
        </message>
        <message id="kToolAlarmsKindNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>yok</translation>
        </message>
        <message id="kToolAlarmsSounds">
            <source>z dźwiękiem</source>
            <extracomment>with sound</extracomment>
            <translation>sesli</translation>
        </message>
        <message id="kToolOnOffWords">
            <source>%s przyjmuje on albo off</source>
            <extracomment>%s takes on or off</extracomment>
            <translation>%s on veya off alır</translation>
        </message>
        <message id="kToolNotWritten">
            <source>nie zapisano</source>
            <extracomment>not written</extracomment>
            <translation>yazılmadı</translation>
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
            <translation>kullanım: vorta-sim [seçenekler]
  --module SPEC       modül: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (tekrarlanabilir; varsayılan: 1)
  --modules FILE      satır başına bir SPEC (# yorum başlatır)
  --pace              seri hattan hızlı değil (38400 baudda 3840 bayt/s)
  --baud N            --pace için hız (varsayılan 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   yanıtlarda hatalar
                      (P 0..100 yüzde, N 0..64 bayt, MS 0..60000, seed 0..4294967295)
  --control PATH      kontrol soketi (varsayılan $XDG_RUNTIME_DIR veya /tmp içinde: vorta-sim-PID.sock)
  --no-alias          port klasöründe COMn bağlantısı yok
  --send PATH LINE    çalışan bir simülatöre bir kontrol satırı gönderir ve yanıtı yazdırır
kontrol satırları arasında: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (modülün tuş takımında bir değişiklik), converter reader on|off, userops A [clear] (alınan
  kullanıcı işlemleri: işlem:tanımlayıcı) (bkz. docs/PROTOCOL.md)</translation>
        </message>
        <message id="kSimCannotRead">
            <source>nie można odczytać %s</source>
            <extracomment>cannot read %s</extracomment>
            <translation>%s okunamıyor</translation>
        </message>
        <message id="kSimBaudRange">
            <source>--baud przyjmuje prędkość 50..4000000</source>
            <extracomment>--baud takes a speed 50..4000000</extracomment>
            <translation>--baud 50..4000000 arası bir hız alır</translation>
        </message>
        <message id="kSimNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s bir değer gerektirir</translation>
        </message>
        <message id="kSimBadArgument">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>bilinmeyen veya eksik seçenek &quot;%s&quot;</translation>
        </message>
        <message id="kSimModuleTwice">
            <source>moduł %d podano dwa razy</source>
            <extracomment>module %d is given twice</extracomment>
            <translation>%d modülü iki kez verildi</translation>
        </message>
        <message id="kSimFragmentWords">
            <source>fragment przyjmuje on albo off, a nie „%s”</source>
            <extracomment>fragment takes on or off, not &quot;%s&quot;</extracomment>
            <translation>fragment on veya off alır, &quot;%s&quot; değil</translation>
        </message>
        <message id="kSimFaultRange">
            <source>%s przyjmuje %s 0..%s, a nie „%s”</source>
            <extracomment>%s takes %s 0..%s, not &quot;%s&quot;</extracomment>
            <translation>%s, %s 0..%s alır, &quot;%s&quot; değil</translation>
        </message>
        <message id="kSimNoFault">
            <source>nie ma błędu „%s” (drop, corrupt, noise, fragment, delay, seed)</source>
            <extracomment>no fault &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</extracomment>
            <translation>&quot;%s&quot; hatası yok (drop, corrupt, noise, fragment, delay, seed)</translation>
        </message>
        <message id="kSimPercentage">
            <source>procent</source>
            <extracomment>a percentage</extracomment>
            <translation>bir yüzde</translation>
        </message>
        <message id="kSimByteCount">
            <source>liczbę bajtów</source>
            <extracomment>a byte count</extracomment>
            <translation>bir bayt sayısı</translation>
        </message>
        <message id="kSimMilliseconds">
            <source>milisekundy</source>
            <extracomment>milliseconds</extracomment>
            <translation>milisaniye</translation>
        </message>
        <message id="kSimNumber">
            <source>liczbę</source>
            <extracomment>a number</extracomment>
            <translation>bir sayı</translation>
        </message>
        <message id="kSimNoPty">
            <source>nie można otworzyć pseudoterminala</source>
            <extracomment>cannot open a pseudo-terminal</extracomment>
            <translation>sözde terminal açılamıyor</translation>
        </message>
        <message id="kSimPtyName">
            <source>nie można ustalić nazwy pseudoterminala</source>
            <extracomment>cannot name the pseudo-terminal</extracomment>
            <translation>sözde terminalin adı belirlenemiyor</translation>
        </message>
        <message id="kSimCannotOpen">
            <source>nie można otworzyć %s</source>
            <extracomment>cannot open %s</extracomment>
            <translation>%s açılamıyor</translation>
        </message>
        <message id="kSimNoPipe">
            <source>nie można utworzyć potoku</source>
            <extracomment>cannot create a pipe</extracomment>
            <translation>kanal oluşturulamıyor</translation>
        </message>
        <message id="kSimSocketPathLong">
            <source>ścieżka gniazda sterującego jest za długa</source>
            <extracomment>the control socket path is too long</extracomment>
            <translation>kontrol soketinin yolu çok uzun</translation>
        </message>
        <message id="kSimCannotListen">
            <source>nie można nasłuchiwać na %s</source>
            <extracomment>cannot listen on %s</extracomment>
            <translation>%s üzerinde dinlenemiyor</translation>
        </message>
        <message id="kSimBadAddress">
            <source>zły adres modułu „%s” (1..255)</source>
            <extracomment>bad module address &quot;%s&quot; (1..255)</extracomment>
            <translation>hatalı modül adresi &quot;%s&quot; (1..255)</translation>
        </message>
        <message id="kSimBadEventCount">
            <source>zła liczba zdarzeń „%s”</source>
            <extracomment>bad event count &quot;%s&quot;</extracomment>
            <translation>hatalı olay sayısı &quot;%s&quot;</translation>
        </message>
        <message id="kSimBadModuleOption">
            <source>zła opcja modułu „%s”</source>
            <extracomment>bad module option &quot;%s&quot;</extracomment>
            <translation>hatalı modül seçeneği &quot;%s&quot;</translation>
        </message>
    </context>
</TS>
