<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About KIVO</source>
        <translation>Über KIVO</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Your personal vault for passwords, cards and one-time passwords.</source>
        <translation>Ihr persönlicher Tresor für Passwörter, Karten und Einmalpasswörter.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>OpenSSL notice</source>
        <translation>OpenSSL-Hinweis</translation>
    </message>
</context>
<context>
    <name>AccessibleFields</name>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
</context>
<context>
    <name>CardCategory</name>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Web-Anmeldung</translation>
    </message>
    <message>
        <source>eMail login</source>
        <translation>E-Mail-Anmeldung</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Bankkonto</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Sichere Anmeldung (OTP)</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Frequent Flyer</source>
        <translation>Vielfliegerprogramm</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Membership</source>
        <translation>Mitgliedskarte</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>SmartCard</source>
        <translation>Chipkarte</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>AdES</source>
        <translation>AdES</translation>
    </message>
</context>
<context>
    <name>CardForm</name>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: NULL card passed to viewEditCard</source>
        <translation>Interner Fehler: NULL-Karte an viewEditCard übergeben</translation>
    </message>
    <message>
        <source>No card selected.
Choose a category on the left, then &quot;New Card&quot; to add one.</source>
        <translation>Keine Karte ausgewählt.
Wählen Sie links eine Kategorie und dann „Neue Karte“, um eine hinzuzufügen.</translation>
    </message>
    <message>
        <source>Internal error: NULL card in fillCardFromGUI</source>
        <translation>Interner Fehler: NULL-Karte in fillCardFromGUI</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find CardName field)</source>
        <translation>Interner Fehler (Feld CardName nicht gefunden)</translation>
    </message>
    <message>
        <source>You must assign a card description before saving</source>
        <translation>Sie müssen der Karte vor dem Speichern eine Beschreibung geben</translation>
    </message>
    <message>
        <source>Description already assigned to another card of the same type</source>
        <translation>Die Beschreibung ist bereits einer anderen Karte desselben Typs zugewiesen</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find Tags field)</source>
        <translation>Interner Fehler (Feld Schlagwörter nicht gefunden)</translation>
    </message>
    <message>
        <source>Internal error: %1 field widgets for %2 fields</source>
        <translation>Interner Fehler: %1 Feld-Widgets für %2 Felder</translation>
    </message>
    <message>
        <source>Internal error: no field found!</source>
        <translation>Interner Fehler: kein Feld gefunden!</translation>
    </message>
    <message>
        <source>Internal error: mpTempCard is NULL in fillTempCard</source>
        <translation>Interner Fehler: mpTempCard ist NULL in fillTempCard</translation>
    </message>
    <message>
        <source>Internal error from fillCardFromGUI</source>
        <translation>Interner Fehler aus fillCardFromGUI</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Karte löschen</translation>
    </message>
    <message>
        <source>Delete the card &quot;%1&quot;?</source>
        <translation>Die Karte „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete field</source>
        <translation>Feld löschen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Change icon</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <source>Please insert a Card name</source>
        <translation>Bitte geben Sie einen Kartennamen ein</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Schlagwörter:</translation>
    </message>
    <message>
        <source>Add your tags here (alphanumerical chars only)
Valid separators: comma, semicolon</source>
        <translation>Fügen Sie hier Ihre Schlagwörter hinzu (nur alphanumerische Zeichen)
Gültige Trennzeichen: Komma, Semikolon</translation>
    </message>
    <message>
        <source>Add existing tags</source>
        <translation>Vorhandene Schlagwörter hinzufügen</translation>
    </message>
    <message>
        <source>Error: existing date not valid: it is kept unless you choose a date</source>
        <translation>Fehler: Das vorhandene Datum ist ungültig: Es bleibt erhalten, bis Sie ein Datum wählen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Generate shared key</source>
        <translation>Gemeinsamen Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Passwort erzeugen</translation>
    </message>
    <message>
        <source>This card has no fields yet: use &quot;Add Field&quot;.</source>
        <translation>Diese Karte hat noch keine Felder: Verwenden Sie „Feld hinzufügen“.</translation>
    </message>
    <message>
        <source>This card has no fields.</source>
        <translation>Diese Karte hat keine Felder.</translation>
    </message>
    <message>
        <source>Last update </source>
        <translation>Letzte Änderung </translation>
    </message>
    <message>
        <source>Hide/Reveal masked fields</source>
        <translation>Maskierte Felder verbergen/anzeigen</translation>
    </message>
    <message>
        <source>Unmask data</source>
        <translation>Daten anzeigen</translation>
    </message>
    <message>
        <source>Mask data</source>
        <translation>Daten maskieren</translation>
    </message>
    <message>
        <source>Modify card</source>
        <translation>Karte ändern</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>Karte bearbeiten</translation>
    </message>
    <message>
        <source>Add field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Karte speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard changes (do not save)</source>
        <translation>Änderungen verwerfen (nicht speichern)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save updated card</source>
        <translation>Geänderte Karte speichern</translation>
    </message>
    <message>
        <source>Internal error: Mask/Unmask button not found</source>
        <translation>Interner Fehler: Schaltfläche Maskieren/Anzeigen nicht gefunden</translation>
    </message>
    <message>
        <source>Internal error looking for maskable field</source>
        <translation>Interner Fehler bei der Suche nach dem maskierbaren Feld</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Diese Funktion ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Overwrite shared key</source>
        <translation>Gemeinsamen Schlüssel überschreiben</translation>
    </message>
    <message>
        <source>Overwrite existing shared key?</source>
        <translation>Vorhandenen gemeinsamen Schlüssel überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite password</source>
        <translation>Passwort überschreiben</translation>
    </message>
    <message>
        <source>Overwrite existing password?</source>
        <translation>Vorhandenes Passwort überschreiben?</translation>
    </message>
    <message>
        <source>Internal error: unable to find email field</source>
        <translation>Interner Fehler: E-Mail-Feld nicht gefunden</translation>
    </message>
    <message>
        <source>Internal error: unable to find IBAN field</source>
        <translation>Interner Fehler: IBAN-Feld nicht gefunden</translation>
    </message>
    <message>
        <source>Internal error: unable to find URL field</source>
        <translation>Interner Fehler: URL-Feld nicht gefunden</translation>
    </message>
    <message>
        <source>Warning: email is not valid</source>
        <translation>Warnung: Die E-Mail-Adresse ist ungültig</translation>
    </message>
    <message>
        <source>Warning: IBAN is not valid</source>
        <translation>Warnung: Die IBAN ist ungültig</translation>
    </message>
    <message>
        <source>Warning: URL is not valid</source>
        <translation>Warnung: Die URL ist ungültig</translation>
    </message>
    <message>
        <source>Card description is too long</source>
        <translation>Die Kartenbeschreibung ist zu lang</translation>
    </message>
    <message>
        <source>Non-alphanumeric chars not allowed</source>
        <translation>Nicht alphanumerische Zeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Reserved Card</source>
        <translation>Reservierte Karte</translation>
    </message>
    <message>
        <source>Web Login Card</source>
        <translation>Web-Anmeldekarte</translation>
    </message>
    <message>
        <source>eMail Login Card</source>
        <translation>E-Mail-Anmeldekarte</translation>
    </message>
    <message>
        <source>Credit Card Data</source>
        <translation>Kreditkartendaten</translation>
    </message>
    <message>
        <source>Bank Account Data</source>
        <translation>Bankkontodaten</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Sichere Anmeldung (OTP)</translation>
    </message>
    <message>
        <source>Annotation Card</source>
        <translation>Notizkarte</translation>
    </message>
    <message>
        <source>Device Data</source>
        <translation>Gerätedaten</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Vehicle Data</source>
        <translation>Fahrzeugdaten</translation>
    </message>
    <message>
        <source>Frequent Flyer Card</source>
        <translation>Vielfliegerkarte</translation>
    </message>
    <message>
        <source>Blank Card</source>
        <translation>Leere Karte</translation>
    </message>
    <message>
        <source>Membership Card</source>
        <translation>Mitgliedskarte</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>Smart Card</source>
        <translation>Chipkarte</translation>
    </message>
    <message>
        <source>Bitcoin card</source>
        <translation>Bitcoin-Karte</translation>
    </message>
    <message>
        <source>AdES card</source>
        <translation>AdES-Karte</translation>
    </message>
    <message>
        <source>Chooses the picture the card is listed with</source>
        <translation>Wählt das Bild, mit dem die Karte aufgelistet wird</translation>
    </message>
    <message>
        <source>Card description</source>
        <translation>Kartenbeschreibung</translation>
    </message>
    <message>
        <source>The name the card is listed under</source>
        <translation>Der Name, unter dem die Karte aufgelistet wird</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Words that group cards, separated by commas</source>
        <translation>Wörter, die Karten gruppieren, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Picks tags already used by other cards</source>
        <translation>Wählt Schlagwörter, die andere Karten schon verwenden</translation>
    </message>
    <message>
        <source>Secret: typed behind dots, the eye shows it</source>
        <translation>Geheim: hinter Punkten eingegeben, das Auge zeigt es</translation>
    </message>
    <message>
        <source>Secret: masked until &quot;Unmask data&quot;</source>
        <translation>Geheim: maskiert bis „Daten anzeigen“</translation>
    </message>
    <message>
        <source>Field of the card</source>
        <translation>Feld der Karte</translation>
    </message>
    <message>
        <source>Label of field %1</source>
        <translation>Beschriftung von Feld %1</translation>
    </message>
    <message>
        <source>The name shown before the field</source>
        <translation>Der Name vor dem Feld</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Replaces the field with a new random one</source>
        <translation>Ersetzt das Feld durch einen neuen Zufallswert</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>the vault is in use by %1</source>
        <translation>der Tresor wird von %1 verwendet</translation>
    </message>
    <message>
        <source>Invalid card id</source>
        <translation>Ungültige Karten-ID</translation>
    </message>
    <message>
        <source>Encryption failed</source>
        <translation>Verschlüsselung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Changing Master Password</source>
        <translation>Master-Passwort ändern</translation>
    </message>
    <message>
        <source>Current Master Password:</source>
        <translation>Aktuelles Master-Passwort:</translation>
    </message>
    <message>
        <source>New Master Password:</source>
        <translation>Neues Master-Passwort:</translation>
    </message>
    <message>
        <source>Repeat new password:</source>
        <translation>Neues Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Internal error retrieving crypto objects</source>
        <translation>Interner Fehler beim Abrufen der kryptografischen Objekte</translation>
    </message>
    <message>
        <source>Wrong Master Password</source>
        <translation>Falsches Master-Passwort</translation>
    </message>
    <message>
        <source>Internal error during password verification</source>
        <translation>Interner Fehler bei der Passwortprüfung</translation>
    </message>
    <message>
        <source>Internal error updating crypto objects: Master Password not modified</source>
        <translation>Interner Fehler beim Aktualisieren der kryptografischen Objekte: Master-Passwort nicht geändert</translation>
    </message>
</context>
<context>
    <name>ChooseKeyDialog</name>
    <message>
        <source>Select encryption key</source>
        <translation>Verschlüsselungsschlüssel auswählen</translation>
    </message>
    <message>
        <source>Select decryption key</source>
        <translation>Entschlüsselungsschlüssel auswählen</translation>
    </message>
    <message>
        <source>Enter encryption key</source>
        <translation>Verschlüsselungsschlüssel eingeben</translation>
    </message>
    <message>
        <source>Enter decryption key</source>
        <translation>Entschlüsselungsschlüssel eingeben</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>Oder einen aus den vorhandenen Karten auswählen</translation>
    </message>
    <message>
        <source>Do not encrypt</source>
        <translation>Nicht verschlüsseln</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>Kein Schlüssel eingegeben: Fortfahren nicht möglich</translation>
    </message>
</context>
<context>
    <name>ClipMessage</name>
    <message>
        <source>Empty or non-textual content: cannot decrypt</source>
        <translation>Leerer oder nicht textueller Inhalt: Entschlüsseln nicht möglich</translation>
    </message>
    <message>
        <source>The clipboard does not contain a valid KVO encoded message</source>
        <translation>Die Zwischenablage enthält keine gültige KVO-verschlüsselte Nachricht</translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Verschlüsselung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unsuccessful decryption</source>
        <translation>Entschlüsselung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Encrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Der verschlüsselte Inhalt wurde in die Zwischenablage kopiert&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Decrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Der entschlüsselte Inhalt wurde in die Zwischenablage kopiert&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ClipboardCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Text der Zwischenablage verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Text der Zwischenablage entschlüsseln</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Zu verschlüsselnder Inhalt der Zwischenablage (bearbeitbar)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Zu entschlüsselnder Inhalt der Zwischenablage (bearbeitbar)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Verschlüsselungsschlüssel:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Entschlüsselungsschlüssel:</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>Oder einen aus den vorhandenen Karten auswählen</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Interner Fehler: Formularelement nicht gefunden</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Leerer Inhalt: Fortfahren nicht möglich</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>Kein Schlüssel eingegeben: Fortfahren nicht möglich</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>No cards to export</source>
        <translation>Keine Karten zum Exportieren</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Interner Fehler mit dem Speicherschlüssel</translation>
    </message>
    <message>
        <source>Choose destination file</source>
        <translation>Zieldatei wählen</translation>
    </message>
    <message>
        <source>Encrypted CSV Files (*.csv.enc)</source>
        <translation>Verschlüsselte CSV-Dateien (*.csv.enc)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>No output file specified: cards not exported</source>
        <translation>Keine Zieldatei angegeben: Karten nicht exportiert</translation>
    </message>
    <message>
        <source> cards exported to </source>
        <translation> Karten exportiert nach </translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Verschlüsselung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>Internal error </source>
        <translation>Interner Fehler </translation>
    </message>
    <message>
        <source> while exporting to CSV</source>
        <translation> beim Export als CSV</translation>
    </message>
    <message>
        <source>Choose source CSV</source>
        <translation>Quell-CSV wählen</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.csv.enc *.txt)</source>
        <translation>CSV-Dateien (*.csv *.csv.enc *.txt)</translation>
    </message>
    <message>
        <source>No input file specified: cards not imported</source>
        <translation>Keine Quelldatei angegeben: Karten nicht importiert</translation>
    </message>
    <message>
        <source>Unable to open CSV file </source>
        <translation>Fehler beim Öffnen der CSV-Datei </translation>
    </message>
    <message>
        <source>No decryption key provided: cannot decode encrypted CSV</source>
        <translation>Kein Entschlüsselungsschlüssel angegeben: Die verschlüsselte CSV-Datei kann nicht entschlüsselt werden</translation>
    </message>
    <message>
        <source>Card already exists. Rename, or cancel to skip import</source>
        <translation>Die Karte existiert bereits. Benennen Sie sie um oder brechen Sie ab, um sie nicht zu importieren</translation>
    </message>
    <message>
        <source>New card description:						</source>
        <translation>Neue Kartenbeschreibung:						</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Karte überspringen</translation>
    </message>
    <message>
        <source> cards imported from CSV</source>
        <translation> Karten aus CSV importiert</translation>
    </message>
    <message>
        <source>CSV file too short. Check source format</source>
        <translation>CSV-Datei zu kurz. Prüfen Sie das Quellformat</translation>
    </message>
    <message>
        <source>Invalid CSV header. Check source format</source>
        <translation>Ungültiger CSV-Kopf. Prüfen Sie das Quellformat</translation>
    </message>
    <message>
        <source>Wrong field count. Check source format</source>
        <translation>Falsche Feldanzahl. Prüfen Sie das Quellformat</translation>
    </message>
    <message>
        <source>Wrong card count. Check source format</source>
        <translation>Falsche Kartenanzahl. Prüfen Sie das Quellformat</translation>
    </message>
    <message>
        <source>Unsuccessful CSV decryption (wrong key?)</source>
        <translation>Entschlüsselung der CSV-Datei fehlgeschlagen (falscher Schlüssel?)</translation>
    </message>
    <message>
        <source>Error parsing card no.</source>
        <translation>Fehler beim Lesen von Karte Nr.</translation>
    </message>
    <message>
        <source>: please check CSV content</source>
        <translation>: Bitte prüfen Sie den CSV-Inhalt</translation>
    </message>
    <message>
        <source> while importing from CSV file </source>
        <translation> beim Import aus der CSV-Datei </translation>
    </message>
</context>
<context>
    <name>DecryptResultDialog</name>
    <message>
        <source>Decrypted message</source>
        <translation>Entschlüsselte Nachricht</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>Add new field</source>
        <translation>Neues Feld hinzufügen</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation>Feldtyp</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FieldTemplate</name>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Prüfziffer</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Card Num</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Full IBAN</source>
        <translation>Vollständige IBAN</translation>
    </message>
    <message>
        <source>BIC/SWIFT</source>
        <translation>BIC/SWIFT</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone Support</source>
        <translation>Telefonsupport</translation>
    </message>
    <message>
        <source>Web Support</source>
        <translation>Websupport</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Staat</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Ausstellungsdatum</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Birth Place</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Citizenship</source>
        <translation>Staatsangehörigkeit</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Plate Number</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>Fahrgestellnummer</translation>
    </message>
    <message>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <translation>Gemeinsamer Schlüssel</translation>
    </message>
</context>
<context>
    <name>FirstUseDialog</name>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>First use</source>
        <translation>Erste Verwendung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Your data will be protected by a Master Password. Please choose a strong one, at least 10 chars long, and keep it safe: it cannot be recovered. &lt;a href=&quot;%1&quot;&gt;Read more&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Willkommen bei KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ihre Daten werden durch ein Master-Passwort geschützt. Wählen Sie bitte ein starkes mit mindestens 10 Zeichen und bewahren Sie es sicher auf: Es kann nicht wiederhergestellt werden. &lt;a href=&quot;%1&quot;&gt;Mehr erfahren&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Master-Passwort:</translation>
    </message>
    <message>
        <source>Repeat password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Internal error generating crypto objects</source>
        <translation>Interner Fehler beim Erzeugen der kryptografischen Objekte</translation>
    </message>
</context>
<context>
    <name>FirstUseMouseMovementDialog</name>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>First use</source>
        <translation>Erste Verwendung</translation>
    </message>
    <message>
        <source>Move the mouse with (left) button pressed</source>
        <translation>Bewegen Sie die Maus mit gedrückter (linker) Taste</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please move the mouse inside the box for a while, while pressing the button: this will help securing your data&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Bewegen Sie die Maus eine Weile im Feld und halten Sie dabei die Taste gedrückt: Das hilft, Ihre Daten zu schützen&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please keep moving the mouse a bit more, keeping the button pressed&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Bewegen Sie die Maus noch etwas weiter und halten Sie die Taste gedrückt&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Enough data collected, thank you</source>
        <translation>Genug Daten gesammelt, danke</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>der Tresor wird von %1 verwendet</translation>
    </message>
</context>
<context>
    <name>IconDialog</name>
    <message>
        <source>Select icon</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Internal error: unable to find default icon</source>
        <translation>Interner Fehler: Standardsymbol nicht gefunden</translation>
    </message>
</context>
<context>
    <name>InsertPasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Please insert your Master Password:</source>
        <translation>Bitte geben Sie Ihr Master-Passwort ein:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Master Password required</source>
        <translation>Master-Passwort erforderlich</translation>
    </message>
    <message>
        <source>Internal error (password field not found</source>
        <translation>Interner Fehler (Passwortfeld nicht gefunden</translation>
    </message>
    <message>
        <source>Please insert the Master Password</source>
        <translation>Bitte geben Sie das Master-Passwort ein</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Internal error: no key label</source>
        <translation>Interner Fehler: keine Schlüsselbeschriftung</translation>
    </message>
    <message>
        <source>Internal error: no key box</source>
        <translation>Interner Fehler: kein Schlüsselfeld</translation>
    </message>
    <message>
        <source>Internal error: missing button</source>
        <translation>Interner Fehler: Schaltfläche fehlt</translation>
    </message>
    <message>
        <source>Internal error: missing layout</source>
        <translation>Interner Fehler: Layout fehlt</translation>
    </message>
    <message>
        <source>Select shared key field from cards:</source>
        <translation>Feld mit gemeinsamem Schlüssel aus den Karten auswählen:</translation>
    </message>
    <message>
        <source>Internal error while retrieving card</source>
        <translation>Interner Fehler beim Abrufen der Karte</translation>
    </message>
    <message>
        <source>Internal error: no key in selected Card</source>
        <translation>Interner Fehler: kein Schlüssel in der ausgewählten Karte</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Internal error: not a shared key field</source>
        <translation>Interner Fehler: kein Feld für gemeinsame Schlüssel</translation>
    </message>
    <message>
        <source>Internal error: selected field does not contain a key</source>
        <translation>Interner Fehler: Das ausgewählte Feld enthält keinen Schlüssel</translation>
    </message>
    <message>
        <source>No key selected: unable to proceed</source>
        <translation>Kein Schlüssel ausgewählt: Fortfahren nicht möglich</translation>
    </message>
    <message>
        <source>Internal error: key box not found</source>
        <translation>Interner Fehler: Schlüsselfeld nicht gefunden</translation>
    </message>
</context>
<context>
    <name>KeyFiles</name>
    <message>
        <source>Internal error loading cryptographic objects</source>
        <translation>Interner Fehler beim Laden der kryptografischen Objekte</translation>
    </message>
    <message>
        <source>Internal error: an earlier change of the key files cannot be finished</source>
        <translation>Interner Fehler: Eine frühere Änderung der Schlüsseldateien kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Internal error writing DBK</source>
        <translation>Interner Fehler beim Schreiben von DBK</translation>
    </message>
    <message>
        <source>Internal error writing VK</source>
        <translation>Interner Fehler beim Schreiben von VK</translation>
    </message>
    <message>
        <source>Internal error writing RS&apos;</source>
        <translation>Interner Fehler beim Schreiben von RS&apos;</translation>
    </message>
    <message>
        <source>Internal error writing the key files</source>
        <translation>Interner Fehler beim Schreiben der Schlüsseldateien</translation>
    </message>
    <message>
        <source>Internal error switching the key files; the change is finished when the vault is next opened</source>
        <translation>Interner Fehler beim Austauschen der Schlüsseldateien; die Änderung wird beim nächsten Öffnen des Tresors abgeschlossen</translation>
    </message>
    <message>
        <source>Internal error writing the card files</source>
        <translation>Interner Fehler beim Schreiben der Kartendateien</translation>
    </message>
    <message>
        <source>Internal error switching the card files; the change is finished when the vault is next opened</source>
        <translation>Interner Fehler beim Austauschen der Kartendateien; die Änderung wird beim nächsten Öffnen des Tresors abgeschlossen</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>License Rules</source>
        <translation>Lizenzbedingungen</translation>
    </message>
    <message>
        <source>The licence text is not available.</source>
        <translation>Der Lizenztext ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>LogDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>KIVO Sync log</source>
        <translation>KIVO-Synchronisierungsprotokoll</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source> login</source>
        <translation> Anmeldung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please insert your Master Password to unlock your data.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Willkommen bei KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bitte geben Sie Ihr Master-Passwort ein, um Ihre Daten zu entsperren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Master-Passwort:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Hinweis anzeigen</translation>
    </message>
    <message>
        <source>Password hint</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <source>Clipboard tools (no login needed)</source>
        <translation>Werkzeuge für die Zwischenablage (ohne Anmeldung)</translation>
    </message>
    <message>
        <source>Quick encrypt</source>
        <translation>Schnell verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Text der Zwischenablage verschlüsseln</translation>
    </message>
    <message>
        <source>Quick decrypt</source>
        <translation>Schnell entschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Text der Zwischenablage entschlüsseln</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Passwort (und Daten) zurücksetzen</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>The password that unlocks your cards</source>
        <translation>Das Passwort, das Ihre Karten entsperrt</translation>
    </message>
    <message>
        <source>Shows the typed password in clear</source>
        <translation>Zeigt das eingegebene Passwort im Klartext</translation>
    </message>
    <message>
        <source>Shows the hint saved with your password</source>
        <translation>Zeigt den mit Ihrem Passwort gespeicherten Hinweis</translation>
    </message>
    <message>
        <source>The hint saved with your password</source>
        <translation>Der mit Ihrem Passwort gespeicherte Hinweis</translation>
    </message>
    <message>
        <source>Unlocks the cards with this password</source>
        <translation>Entsperrt die Karten mit diesem Passwort</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Schließt das Programm</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Internal error reading cryptographic objects:
Master Password not changed</source>
        <translation>Interner Fehler beim Lesen der kryptografischen Objekte:
Master-Passwort nicht geändert</translation>
    </message>
    <message>
        <source>Internal error generating cryptographic objects:
Master Password not changed</source>
        <translation>Interner Fehler beim Erzeugen der kryptografischen Objekte:
Master-Passwort nicht geändert</translation>
    </message>
    <message>
        <source>Internal saving cryptographic objects:
Master Password not changed</source>
        <translation>Interner Fehler beim Speichern der kryptografischen Objekte:
Master-Passwort nicht geändert</translation>
    </message>
    <message>
        <source>No corresponding card. Please re-check authentication code</source>
        <translation>Keine passende Karte. Bitte prüfen Sie den Authentifizierungscode erneut</translation>
    </message>
    <message>
        <source>Internal error reading Challenge message. Please check message</source>
        <translation>Interner Fehler beim Lesen der Challenge-Nachricht. Bitte prüfen Sie die Nachricht</translation>
    </message>
    <message>
        <source>Empty message: nothing to show</source>
        <translation>Leere Nachricht: nichts anzuzeigen</translation>
    </message>
    <message>
        <source>No matching card for this Challenge Message</source>
        <translation>Keine Karte passt zu dieser Challenge-Nachricht</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>OTP-Authenticator: falsches Key-URI-Format</translation>
    </message>
    <message>
        <source>Internal error: could not write UserID</source>
        <translation>Interner Fehler: Benutzer-ID konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Insert in the appropriate form:</source>
        <translation>In das passende Formular eingeben:</translation>
    </message>
    <message>
        <source>UserID:</source>
        <translation>Benutzer-ID:</translation>
    </message>
    <message>
        <source>One-time password:</source>
        <translation>Einmalpasswort:</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Interner Fehler beim Speichern der kryptografischen Objekte</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Interner Fehler mit dem Speicherschlüssel</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Schwaches Passwort</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Last sync: never</source>
        <translation>Letzte Synchronisierung: nie</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Letzte Synchronisierung: </translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Diese Funktion ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Changes need restarting</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Application needs to be restarted for changes to take effect. Restart?</source>
        <translation>Die Anwendung muss neu gestartet werden, damit die Änderungen wirksam werden. Neu starten?</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>(no description)</source>
        <translation>(keine Beschreibung)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was not saved when the window locked. Open it again?</source>
        <translation>Die Karte „%1“ war beim Sperren des Fensters nicht gespeichert. Wieder öffnen?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>English language</source>
        <translation>Englische Sprache</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Italian language</source>
        <translation>Italienische Sprache</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>French language</source>
        <translation>Französische Sprache</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Spanish language</source>
        <translation>Spanische Sprache</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>German language</source>
        <translation>Deutsche Sprache</translation>
    </message>
    <message>
        <source>Internal error: could not save card</source>
        <translation>Interner Fehler: Karte konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Unable to delete card </source>
        <translation>Fehler beim Löschen der Karte </translation>
    </message>
    <message>
        <source>Internal error %1 from manageCard</source>
        <translation>Interner Fehler %1 aus manageCard</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Interner Fehler: OTP-Zähler konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Karten importieren</translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Karten exportieren</translation>
    </message>
    <message>
        <source>Read SQCode textual content</source>
        <translation>Textinhalt eines SQCodes lesen</translation>
    </message>
    <message>
        <source>Synchronize with the KIVO server</source>
        <translation>Mit dem KIVO-Server synchronisieren</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Text der Zwischenablage verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Text der Zwischenablage entschlüsseln</translation>
    </message>
    <message>
        <source>Settings/Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>KIVO News</source>
        <translation>KIVO-Neuigkeiten</translation>
    </message>
    <message>
        <source>Full-text real time search</source>
        <translation>Volltextsuche in Echtzeit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>Lock: the master password opens the cards again</source>
        <translation>Sperren: Das Master-Passwort öffnet die Karten wieder</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close and Exit</source>
        <translation>Schließen und beenden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>About KIVO</source>
        <translation>Über KIVO</translation>
    </message>
    <message>
        <source>Internal error: could not find card type</source>
        <translation>Interner Fehler: Kartentyp nicht gefunden</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>All tags</source>
        <translation>Alle Schlagwörter</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Create a new card of this category</source>
        <translation>Eine neue Karte dieser Kategorie anlegen</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Letzte Änderung: </translation>
    </message>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Keine Karte passt zu „%1“.</translation>
    </message>
    <message>
        <source>Save card?</source>
        <translation>Karte speichern?</translation>
    </message>
    <message>
        <source>Card saved</source>
        <translation>Karte gespeichert</translation>
    </message>
    <message>
        <source>Internal error (left tabs)</source>
        <translation>Interner Fehler (linke Reiter)</translation>
    </message>
    <message>
        <source>Select a category first</source>
        <translation>Wählen Sie zuerst eine Kategorie</translation>
    </message>
    <message>
        <source>Internal error: NULL card</source>
        <translation>Interner Fehler: NULL-Karte</translation>
    </message>
    <message>
        <source>Internal error: not an OTP card</source>
        <translation>Interner Fehler: keine OTP-Karte</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Interner Fehler: ungültige OTP-Daten</translation>
    </message>
    <message>
        <source>The OTP counter must be between 0 and %1</source>
        <translation>Der OTP-Zähler muss zwischen 0 und %1 liegen</translation>
    </message>
    <message>
        <source>Warning! Unable to validate local time</source>
        <translation>Warnung! Die lokale Uhrzeit kann nicht bestätigt werden</translation>
    </message>
    <message>
        <source>More than 7 days passed since last working connection to online time server

Local time accuracy is not confirmed, which could potentially result in wrong time-based passwords:
generate anyway?</source>
        <translation>Seit der letzten erfolgreichen Verbindung zum Zeitserver sind mehr als 7 Tage vergangen

Die Genauigkeit der lokalen Uhrzeit ist nicht bestätigt, was zu falschen zeitbasierten Passwörtern führen kann:
Trotzdem erzeugen?</translation>
    </message>
    <message>
        <source>OTP auth card already exists</source>
        <translation>Die OTP-Authentifizierungskarte existiert bereits</translation>
    </message>
    <message>
        <source>You may overwrite it, create a similar one, or just use the existing one to generate a new OTP</source>
        <translation>Sie können sie überschreiben, eine ähnliche anlegen oder einfach die vorhandene verwenden, um ein neues OTP zu erzeugen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Create another</source>
        <translation>Weitere anlegen</translation>
    </message>
    <message>
        <source>OTP from existing</source>
        <translation>OTP aus vorhandener</translation>
    </message>
    <message>
        <source>Master password changed, but the key files are switched only when the vault is next opened</source>
        <translation>Master-Passwort geändert, die Schlüsseldateien werden aber erst beim nächsten Öffnen des Tresors ausgetauscht</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your master password is weak: it could be guessed in a short time.&lt;/p&gt;&lt;FONT SIZE=+1&gt;We recommend to change your password (in Settings)&lt;/FONT&gt;&lt;p&gt;Open the settings now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ihr Master-Passwort ist schwach: Es könnte in kurzer Zeit erraten werden.&lt;/p&gt;&lt;FONT SIZE=+1&gt;Wir empfehlen, das Passwort zu ändern (in den Einstellungen)&lt;/FONT&gt;&lt;p&gt;Einstellungen jetzt öffnen?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Interner Fehler: Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Synchronisierungskonto...</translation>
    </message>
    <message>
        <source>Sync log...</source>
        <translation>Synchronisierungsprotokoll...</translation>
    </message>
    <message>
        <source>KIVO Sync: Master Password needed</source>
        <translation>KIVO-Synchronisierung: Master-Passwort erforderlich</translation>
    </message>
    <message>
        <source>Card lists</source>
        <translation>Kartenlisten</translation>
    </message>
    <message>
        <source>Lists the cards by category or by tag</source>
        <translation>Listet die Karten nach Kategorie oder nach Schlagwort</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Choose a category to list its cards</source>
        <translation>Wählen Sie eine Kategorie, um ihre Karten aufzulisten</translation>
    </message>
    <message>
        <source>Choose a tag to list its cards</source>
        <translation>Wählen Sie ein Schlagwort, um seine Karten aufzulisten</translation>
    </message>
    <message>
        <source>Choose a card to show it</source>
        <translation>Wählen Sie eine Karte, um sie anzuzeigen</translation>
    </message>
    <message>
        <source>Adds the cards of a CSV file</source>
        <translation>Fügt die Karten einer CSV-Datei hinzu</translation>
    </message>
    <message>
        <source>Writes the cards to a CSV file, encrypted if you wish</source>
        <translation>Schreibt die Karten in eine CSV-Datei, auf Wunsch verschlüsselt</translation>
    </message>
    <message>
        <source>Reads an authentication, challenge or enrollment code</source>
        <translation>Liest einen Authentifizierungs-, Challenge- oder Registrierungscode</translation>
    </message>
    <message>
        <source>Exchanges the cards with your sync server</source>
        <translation>Tauscht die Karten mit Ihrem Synchronisierungsserver aus</translation>
    </message>
    <message>
        <source>Replaces the clipboard text with an encrypted message</source>
        <translation>Ersetzt den Text der Zwischenablage durch eine verschlüsselte Nachricht</translation>
    </message>
    <message>
        <source>Decrypts the message on the clipboard</source>
        <translation>Entschlüsselt die Nachricht in der Zwischenablage</translation>
    </message>
    <message>
        <source>Opens the settings</source>
        <translation>Öffnet die Einstellungen</translation>
    </message>
    <message>
        <source>Shows the latest news</source>
        <translation>Zeigt die neuesten Neuigkeiten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>KIVO web site</source>
        <translation>KIVO-Website</translation>
    </message>
</context>
<context>
    <name>MigrationReader</name>
    <message>
        <source>Authenticator export: more than %1 accounts; nothing was imported</source>
        <translation>Authenticator-Export: mehr als %1 Konten; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>Authenticator export: the code lists no accounts</source>
        <translation>Authenticator-Export: Der Code enthält keine Konten</translation>
    </message>
    <message>
        <source>Authenticator export: the code is damaged or incomplete</source>
        <translation>Authenticator-Export: Der Code ist beschädigt oder unvollständig</translation>
    </message>
</context>
<context>
    <name>NetSync</name>
    <message>
        <source>Sync error: internal error</source>
        <translation>Synchronisierungsfehler: interner Fehler</translation>
    </message>
    <message>
        <source>Sync server error (communication aborted)</source>
        <translation>Fehler des Synchronisierungsservers (Verbindung abgebrochen)</translation>
    </message>
    <message>
        <source>Server error (bad challenge)</source>
        <translation>Serverfehler (ungültige Challenge)</translation>
    </message>
    <message>
        <source>Server error (no timestamp)</source>
        <translation>Serverfehler (kein Zeitstempel)</translation>
    </message>
    <message>
        <source>Sync error: device time is too much different from server time</source>
        <translation>Synchronisierungsfehler: Die Uhrzeit des Geräts weicht zu stark von der des Servers ab</translation>
    </message>
    <message>
        <source>Sync error: MP different between devices</source>
        <translation>Synchronisierungsfehler: MP unterscheidet sich zwischen den Geräten</translation>
    </message>
    <message>
        <source>Sync error: server error</source>
        <translation>Synchronisierungsfehler: Serverfehler</translation>
    </message>
    <message>
        <source>Sync error: user did not supply the Master Password</source>
        <translation>Synchronisierungsfehler: Der Benutzer hat das Master-Passwort nicht angegeben</translation>
    </message>
    <message>
        <source>Sync error: MP not supplied</source>
        <translation>Synchronisierungsfehler: MP nicht angegeben</translation>
    </message>
    <message>
        <source>Sync error: key error</source>
        <translation>Synchronisierungsfehler: Schlüsselfehler</translation>
    </message>
    <message>
        <source>STEP32 internal error (wrong Response)</source>
        <translation>Interner Fehler STEP32 (falsche Antwort)</translation>
    </message>
    <message>
        <source>Server error (wrong OPER)</source>
        <translation>Serverfehler (falsche OPER)</translation>
    </message>
    <message>
        <source>STEP31 internal error</source>
        <translation>Interner Fehler STEP31</translation>
    </message>
    <message>
        <source>STEP42 internal error (wrong Response)</source>
        <translation>Interner Fehler STEP42 (falsche Antwort)</translation>
    </message>
    <message>
        <source>Server error (no card)</source>
        <translation>Serverfehler (keine Karte)</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52a): </source>
        <translation>Synchronisierung OK (außer STEP52a): </translation>
    </message>
    <message>
        <source> cards synced</source>
        <translation> Karten synchronisiert</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52b): </source>
        <translation>Synchronisierung OK (außer STEP52b): </translation>
    </message>
    <message>
        <source>Sync OK: </source>
        <translation>Synchronisierung OK: </translation>
    </message>
    <message>
        <source>Sync timeout</source>
        <translation>Zeitüberschreitung bei der Synchronisierung</translation>
    </message>
    <message>
        <source>Sync timeout. Partial sync: </source>
        <translation>Zeitüberschreitung bei der Synchronisierung. Teilweise synchronisiert: </translation>
    </message>
    <message>
        <source>Sync timeout (st31). Partial sync completed: </source>
        <translation>Zeitüberschreitung bei der Synchronisierung (st31). Teilsynchronisierung abgeschlossen: </translation>
    </message>
    <message>
        <source>Sync timeout (st41)</source>
        <translation>Zeitüberschreitung bei der Synchronisierung (st41)</translation>
    </message>
    <message>
        <source>Sync timeout st41). Partial sync completed: </source>
        <translation>Zeitüberschreitung bei der Synchronisierung st41). Teilsynchronisierung abgeschlossen: </translation>
    </message>
    <message>
        <source>Sync error from server: </source>
        <translation>Synchronisierungsfehler vom Server: </translation>
    </message>
    <message>
        <source>Protocol error</source>
        <translation>Protokollfehler</translation>
    </message>
    <message>
        <source>Server busy</source>
        <translation>Server ausgelastet</translation>
    </message>
    <message>
        <source>User data have been deleted</source>
        <translation>Die Benutzerdaten wurden gelöscht</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>Sync error: device time is too different from server time</source>
        <translation>Synchronisierungsfehler: Die Uhrzeit des Geräts weicht zu sehr von der des Servers ab</translation>
    </message>
    <message>
        <source>Sync error: last sync date/time is wrong</source>
        <translation>Synchronisierungsfehler: Datum/Uhrzeit der letzten Synchronisierung ist falsch</translation>
    </message>
    <message>
        <source>Sync error: bad card</source>
        <translation>Synchronisierungsfehler: ungültige Karte</translation>
    </message>
    <message>
        <source>Sync error: wrong number of cards</source>
        <translation>Synchronisierungsfehler: falsche Anzahl von Karten</translation>
    </message>
    <message>
        <source>Sync error: wrong transaction ID</source>
        <translation>Synchronisierungsfehler: falsche Transaktions-ID</translation>
    </message>
    <message>
        <source>Sync error: unsupported protocol. Please update the application</source>
        <translation>Synchronisierungsfehler: Protokoll nicht unterstützt. Bitte aktualisieren Sie die Anwendung</translation>
    </message>
    <message>
        <source>Sync error: already connected. Please wait 30s before retrying</source>
        <translation>Synchronisierungsfehler: bereits verbunden. Bitte warten Sie 30 s, bevor Sie es erneut versuchen</translation>
    </message>
    <message>
        <source>Sync error: wrong operation</source>
        <translation>Synchronisierungsfehler: falsche Operation</translation>
    </message>
    <message>
        <source>Sync error: bad sync user/password. Please check the user name and password of your sync account</source>
        <translation>Synchronisierungsfehler: falscher Synchronisierungsbenutzer oder falsches Passwort. Bitte prüfen Sie Benutzernamen und Passwort Ihres Synchronisierungskontos</translation>
    </message>
    <message>
        <source>Sync error: missing parameter</source>
        <translation>Synchronisierungsfehler: Parameter fehlt</translation>
    </message>
    <message>
        <source>Sync error: wrong time</source>
        <translation>Synchronisierungsfehler: falsche Uhrzeit</translation>
    </message>
    <message>
        <source>Sync error: transaction error</source>
        <translation>Synchronisierungsfehler: Transaktionsfehler</translation>
    </message>
    <message>
        <source>Bad application version</source>
        <translation>Ungültige Anwendungsversion</translation>
    </message>
    <message>
        <source>Internal error: error code=</source>
        <translation>Interner Fehler: Fehlercode=</translation>
    </message>
    <message>
        <source>STEP32 error. Try updating the application to a newer version</source>
        <translation>Fehler STEP32. Versuchen Sie, die Anwendung auf eine neuere Version zu aktualisieren</translation>
    </message>
    <message>
        <source>STEP32 internal error. Try updating the application to a newer version</source>
        <translation>Interner Fehler STEP32. Versuchen Sie, die Anwendung auf eine neuere Version zu aktualisieren</translation>
    </message>
    <message>
        <source>STEP 32 Server error (empty ack)</source>
        <translation>STEP 32 Serverfehler (leere Bestätigung)</translation>
    </message>
    <message>
        <source>STEP 32 Server error (unknown card: </source>
        <translation>STEP 32 Serverfehler (unbekannte Karte: </translation>
    </message>
    <message>
        <source>STEP 32 Server error (malformed timestamp)</source>
        <translation>STEP 32 Serverfehler (fehlerhafter Zeitstempel)</translation>
    </message>
    <message>
        <source>Card error. Server error </source>
        <translation>Kartenfehler. Serverfehler </translation>
    </message>
    <message>
        <source> on card </source>
        <translation> bei Karte </translation>
    </message>
    <message>
        <source>Unmanaged card error. Server error </source>
        <translation>Unbehandelter Kartenfehler. Serverfehler </translation>
    </message>
    <message>
        <source>STEP 32 Server error (wrong status)</source>
        <translation>STEP 32 Serverfehler (falscher Status)</translation>
    </message>
    <message>
        <source>Server error (bad card id)</source>
        <translation>Serverfehler (ungültige Karten-ID)</translation>
    </message>
</context>
<context>
    <name>NewsController</name>
    <message>
        <source>Internal error: Toolbar not found</source>
        <translation>Interner Fehler: Werkzeugleiste nicht gefunden</translation>
    </message>
    <message>
        <source>Internal error: News button not found</source>
        <translation>Interner Fehler: Neuigkeiten-Schaltfläche nicht gefunden</translation>
    </message>
</context>
<context>
    <name>NewsDialog</name>
    <message>
        <source>KIVO News</source>
        <translation>KIVO-Neuigkeiten</translation>
    </message>
</context>
<context>
    <name>NewsDownloader</name>
    <message>
        <source>Network error: </source>
        <translation>Netzwerkfehler: </translation>
    </message>
    <message>
        <source>Zero-length news file</source>
        <translation>Leere Neuigkeitendatei</translation>
    </message>
    <message>
        <source>Unable to write news file</source>
        <translation>Die Neuigkeitendatei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>OTPResponseDialog</name>
    <message>
        <source>Authorization request from: </source>
        <translation>Autorisierungsanfrage von: </translation>
    </message>
    <message>
        <source> for user </source>
        <translation> für Benutzer </translation>
    </message>
    <message>
        <source>Internal error: invalid field</source>
        <translation>Interner Fehler: ungültiges Feld</translation>
    </message>
    <message>
        <source>Response: </source>
        <translation>Antwort: </translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: invalid input field</source>
        <translation>Interner Fehler: ungültiges Eingabefeld</translation>
    </message>
    <message>
        <source>User input required: </source>
        <translation>Benutzereingabe erforderlich: </translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Interner Fehler: Die Karte ist keine OTP-Karte</translation>
    </message>
    <message>
        <source>Internal error: OTP response field not found</source>
        <translation>Interner Fehler: OTP-Antwortfeld nicht gefunden</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Interner Fehler: ungültige OTP-Daten</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Password has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Das Passwort wurde in die Zwischenablage kopiert&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>OtpRow</name>
    <message>
        <source>Next OTP</source>
        <translation>Nächstes OTP</translation>
    </message>
    <message>
        <source>Generate next password</source>
        <translation>Nächstes Passwort erzeugen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>noch %1 s</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Interner Fehler: Die Karte ist keine OTP-Karte</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Interner Fehler: OTP-Zähler konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>OTP copied to clipboard</source>
        <translation>OTP in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Einmalpasswort</translation>
    </message>
    <message>
        <source>Press &quot;Next OTP&quot; for a password</source>
        <translation>Drücken Sie „Nächstes OTP“ für ein Passwort</translation>
    </message>
    <message>
        <source>Valid until the next one is made</source>
        <translation>Gültig, bis das nächste erzeugt wird</translation>
    </message>
</context>
<context>
    <name>PasswordChoiceRules</name>
    <message>
        <source>Warning: passwords do not match</source>
        <translation>Warnung: Die Passwörter stimmen nicht überein</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>Please select at least a charset</source>
        <translation>Bitte wählen Sie mindestens einen Zeichensatz</translation>
    </message>
    <message>
        <source>Password too short for selected charsets</source>
        <translation>Passwort zu kurz für die gewählten Zeichensätze</translation>
    </message>
    <message>
        <source>Please enter a valid password length (1-</source>
        <translation>Bitte geben Sie eine gültige Passwortlänge ein (1-</translation>
    </message>
    <message>
        <source>Please enter at least one symbol</source>
        <translation>Bitte geben Sie mindestens ein Sonderzeichen ein</translation>
    </message>
    <message>
        <source>Internal error: no random numbers available</source>
        <translation>Interner Fehler: keine Zufallszahlen verfügbar</translation>
    </message>
</context>
<context>
    <name>PreferenceScales</name>
    <message>
        <source>3 minutes</source>
        <translation>3 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 Stunden</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>Kein Zeitlimit</translation>
    </message>
    <message>
        <source>Delete all data after 3 errors</source>
        <translation>Alle Daten nach 3 Fehlern löschen</translation>
    </message>
    <message>
        <source>Delete all data after 4 errors</source>
        <translation>Alle Daten nach 4 Fehlern löschen</translation>
    </message>
    <message>
        <source>Delete all data after 5 errors</source>
        <translation>Alle Daten nach 5 Fehlern löschen</translation>
    </message>
    <message>
        <source>Delete all data after 6 errors</source>
        <translation>Alle Daten nach 6 Fehlern löschen</translation>
    </message>
    <message>
        <source>Delete all data after 10 errors</source>
        <translation>Alle Daten nach 10 Fehlern löschen</translation>
    </message>
    <message>
        <source>Never delete data</source>
        <translation>Daten nie löschen</translation>
    </message>
</context>
<context>
    <name>PwdStrength</name>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Password too short&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Passwort zu kurz&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak!&lt;br&gt;Please pick characters from different sets like</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Dieses Passwort ist zu schwach!&lt;br&gt;Bitte wählen Sie Zeichen aus verschiedenen Gruppen, etwa</translation>
    </message>
    <message>
        <source>a..z, A..Z, 0..9, symbols: </source>
        <translation>a..z, A..Z, 0..9, Sonderzeichen: </translation>
    </message>
    <message>
        <source>read more</source>
        <translation>mehr erfahren</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak: insufficient data protection!</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Dieses Passwort ist zu schwach: unzureichender Datenschutz!</translation>
    </message>
    <message>
        <source>Just using brute-force (not even a dictionary!), your password would be cracked in </source>
        <translation>Allein durch Ausprobieren (nicht einmal mit einem Wörterbuch!) würde Ihr Passwort geknackt in </translation>
    </message>
    <message>
        <source> LESS THAN ONE SECOND with commonly-available technology: </source>
        <translation> WENIGER ALS EINER SEKUNDE mit allgemein verfügbarer Technik: </translation>
    </message>
    <message>
        <source> seconds, with commonly-available technology: </source>
        <translation> Sekunden, mit allgemein verfügbarer Technik: </translation>
    </message>
    <message>
        <source> minutes, with commonly-available technology: </source>
        <translation> Minuten, mit allgemein verfügbarer Technik: </translation>
    </message>
    <message>
        <source> hours, with commonly-available technology: </source>
        <translation> Stunden, mit allgemein verfügbarer Technik: </translation>
    </message>
    <message>
        <source> days, with commonly-available technology: </source>
        <translation> Tagen, mit allgemein verfügbarer Technik: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;Password strength is only average;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;Die Passwortstärke ist nur mittelmäßig;</translation>
    </message>
    <message>
        <source>just using brute-force (not even a dictionary!), your password may be cracked in </source>
        <translation>allein durch Ausprobieren (nicht einmal mit einem Wörterbuch!) könnte Ihr Passwort geknackt werden in </translation>
    </message>
    <message>
        <source> years, with commonly-available technology: </source>
        <translation> Jahren, mit allgemein verfügbarer Technik: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;Password strength is ok!&lt;br/&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;Die Passwortstärke ist gut!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your password would take </source>
        <translation>Zum Knacken Ihres Passworts bräuchte man </translation>
    </message>
    <message>
        <source> more than 1000 years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> mehr als 1000 Jahre mit allgemein verfügbarer Technik&lt;br/&gt; </translation>
    </message>
    <message>
        <source> years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> Jahre mit allgemein verfügbarer Technik&lt;br/&gt; </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>QuickCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Text der Zwischenablage verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Text der Zwischenablage entschlüsseln</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Zu verschlüsselnder Inhalt der Zwischenablage (bearbeitbar)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Zu entschlüsselnder Inhalt der Zwischenablage (bearbeitbar)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Verschlüsselungsschlüssel:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Entschlüsselungsschlüssel:</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Interner Fehler: Formularelement nicht gefunden</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Leerer Inhalt: Fortfahren nicht möglich</translation>
    </message>
    <message>
        <source>No key: unable to proceed</source>
        <translation>Kein Schlüssel: Fortfahren nicht möglich</translation>
    </message>
</context>
<context>
    <name>SQCodeDialog</name>
    <message>
        <source>Please paste the authentication code (or drag&amp;drop its image)</source>
        <translation>Bitte fügen Sie den Authentifizierungscode ein (oder ziehen Sie sein Bild hierher)</translation>
    </message>
    <message>
        <source>Authentication code is wrong or incomplete</source>
        <translation>Der Authentifizierungscode ist falsch oder unvollständig</translation>
    </message>
    <message>
        <source>Invalid authentication code</source>
        <translation>Ungültiger Authentifizierungscode</translation>
    </message>
    <message>
        <source>Please paste challenge code (or drag&amp;drop its image)</source>
        <translation>Bitte fügen Sie den Challenge-Code ein (oder ziehen Sie sein Bild hierher)</translation>
    </message>
    <message>
        <source>Challenge code is wrong or incomplete</source>
        <translation>Der Challenge-Code ist falsch oder unvollständig</translation>
    </message>
    <message>
        <source>Invalid challenge code</source>
        <translation>Ungültiger Challenge-Code</translation>
    </message>
    <message>
        <source>Please paste the enrollment code (or drag&amp;drop its image)</source>
        <translation>Bitte fügen Sie den Registrierungscode ein (oder ziehen Sie sein Bild hierher)</translation>
    </message>
    <message>
        <source>Enrollment code is wrong or incomplete</source>
        <translation>Der Registrierungscode ist falsch oder unvollständig</translation>
    </message>
    <message>
        <source>Please insert the enrollment password</source>
        <translation>Bitte geben Sie das Registrierungspasswort ein</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check password</source>
        <translation>Dekodierung fehlgeschlagen: Bitte prüfen Sie das Passwort</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code</source>
        <translation>Dekodierung fehlgeschlagen: Bitte prüfen Sie den Registrierungscode</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code and password</source>
        <translation>Dekodierung fehlgeschlagen: Bitte prüfen Sie Registrierungscode und Passwort</translation>
    </message>
    <message>
        <source>Invalid enrollment code</source>
        <translation>Ungültiger Registrierungscode</translation>
    </message>
    <message>
        <source>Please paste QRCode content (or drag&amp;drop its image)</source>
        <translation>Bitte fügen Sie den QRCode-Inhalt ein (oder ziehen Sie sein Bild hierher)</translation>
    </message>
    <message>
        <source>Code content is wrong or incomplete</source>
        <translation>Der Codeinhalt ist falsch oder unvollständig</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>OTP-Authenticator: falsches Key-URI-Format</translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported algorithm </source>
        <translation>OTP-Authenticator: nicht unterstützter Algorithmus </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported TOTP period </source>
        <translation>OTP-Authenticator: nicht unterstützte TOTP-Periode </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported code type </source>
        <translation>OTP-Authenticator: nicht unterstützter Codetyp </translation>
    </message>
    <message>
        <source>

Only SHA1 codes with a 30-second period can be used here: please ask the support of the service that issued the code for a compatible one.</source>
        <translation>

Hier können nur SHA1-Codes mit einer Periode von 30 Sekunden verwendet werden: Bitte fragen Sie den Support des Dienstes, der den Code ausgestellt hat, nach einem kompatiblen Code.</translation>
    </message>
    <message>
        <source>SQ Authentication Code</source>
        <translation>SQ-Authentifizierungscode</translation>
    </message>
    <message>
        <source>SQ Challenge Code</source>
        <translation>SQ-Challenge-Code</translation>
    </message>
    <message>
        <source>SQ Enrollment Code</source>
        <translation>SQ-Registrierungscode</translation>
    </message>
    <message>
        <source>QR Authenticator Code</source>
        <translation>QR-Authenticator-Code</translation>
    </message>
    <message>
        <source>Authenticator Export</source>
        <translation>Authenticator-Export</translation>
    </message>
    <message>
        <source>The image is too large (%1 x %2 pixels) to look for a code in it</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel), um darin nach einem Code zu suchen</translation>
    </message>
    <message>
        <source>Enter SQCode / QRAuth</source>
        <translation>SQCode / QRAuth eingeben</translation>
    </message>
    <message>
        <source>Paste the code, or drag and drop its QR image here:</source>
        <translation>Fügen Sie den Code ein oder ziehen Sie sein QR-Bild hierher:</translation>
    </message>
    <message>
        <source>Please copy/paste or drag&amp;drop a valid SQCode/QRAuth</source>
        <translation>Bitte fügen Sie einen gültigen SQCode/QRAuth ein oder ziehen Sie ihn hierher</translation>
    </message>
    <message>
        <source>Enter unlocking password</source>
        <translation>Entsperrpasswort eingeben</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Internal error: settings keys/values mismatch</source>
        <translation>Interner Fehler: Schlüssel/Werte der Einstellungen passen nicht zusammen</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>der Tresor wird von %1 verwendet</translation>
    </message>
    <message>
        <source> Filename: </source>
        <translation> Dateiname: </translation>
    </message>
    <message>
        <source>Unable to write pre-flight settings</source>
        <translation>Die Starteinstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No existing settings: defaults used</source>
        <translation>Keine vorhandenen Einstellungen: Standardwerte verwendet</translation>
    </message>
    <message>
        <source>Internal error reading settings: defaults used (but not saved)</source>
        <translation>Interner Fehler beim Lesen der Einstellungen: Standardwerte verwendet (aber nicht gespeichert)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>GENERAL INFO</source>
        <translation>ALLGEMEINE ANGABEN</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>eMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Declaration sentence / password hint</source>
        <translation>Erkennungssatz / Passworthinweis</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICHERHEIT</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Master-Passwort ändern</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>Session timeout:
lock application after</source>
        <translation>Sitzungszeitlimit:
Anwendung sperren nach</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Copied passwords leave the clipboard after this time; 0 keeps them</source>
        <translation>Kopierte Passwörter verlassen die Zwischenablage nach dieser Zeit; 0 behält sie</translation>
    </message>
    <message>
        <source>Clear copied secrets
from the clipboard after</source>
        <translation>Kopierte Geheimnisse aus der
Zwischenablage löschen nach</translation>
    </message>
    <message>
        <source>Max password errors
before wiping data:</source>
        <translation>Höchstzahl an Passwortfehlern
vor dem Löschen der Daten:</translation>
    </message>
    <message>
        <source>BACKUP AND SYNC</source>
        <translation>SICHERUNG UND SYNCHRONISIERUNG</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Synchronisierungskonto...</translation>
    </message>
    <message>
        <source>Sync user</source>
        <translation>Synchronisierungsbenutzer</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Automatische Synchronisierung aktivieren</translation>
    </message>
    <message>
        <source>Auto sync</source>
        <translation>Automatische Synchronisierung</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Sync log</source>
        <translation>Synchronisierungsprotokoll</translation>
    </message>
    <message>
        <source>INFORMATIONS</source>
        <translation>INFORMATIONEN</translation>
    </message>
    <message>
        <source>Show EULA</source>
        <translation>Lizenzvertrag anzeigen</translation>
    </message>
    <message>
        <source>License Rules</source>
        <translation>Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Master Password was not changed</source>
        <translation>Das Master-Passwort wurde nicht geändert</translation>
    </message>
    <message>
        <source>Save settings to enable new Master Password</source>
        <translation>Speichern Sie die Einstellungen, um das neue Master-Passwort zu aktivieren</translation>
    </message>
    <message>
        <source>Internal error: could not save declaration sentence</source>
        <translation>Interner Fehler: Erkennungssatz konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Interner Fehler: Einstellungen können nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Error: could not create data folder</source>
        <translation>Fehler: Der Datenordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>User data deleted after %1 failed attempts</source>
        <translation>Benutzerdaten nach %1 Fehlversuchen gelöscht</translation>
    </message>
    <message>
        <source>Error: wrong password
Only %1 attempts left before wiping all data!
Try again?</source>
        <translation>Fehler: falsches Passwort
Nur noch %1 Versuche, bevor alle Daten gelöscht werden!
Erneut versuchen?</translation>
    </message>
    <message>
        <source>Error: wrong password. Try again?</source>
        <translation>Fehler: falsches Passwort. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Passwort (und Daten) zurücksetzen</translation>
    </message>
    <message>
        <source>By resetting your Master Password, you WILL LOSE ALL YOUR DATA!
Are you sure?</source>
        <translation>Wenn Sie Ihr Master-Passwort zurücksetzen, VERLIEREN SIE ALLE IHRE DATEN!
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Master password and user data deleted</source>
        <translation>Master-Passwort und Benutzerdaten gelöscht</translation>
    </message>
</context>
<context>
    <name>SuggestPasswordDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Passwort erzeugen</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Passwortlänge:</translation>
    </message>
    <message>
        <source>Custom
(max. 64)</source>
        <translation>Benutzerdefiniert
(max. 64)</translation>
    </message>
    <message>
        <source>Character set:</source>
        <translation>Zeichensatz:</translation>
    </message>
    <message>
        <source>Symbols:</source>
        <translation>Sonderzeichen:</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Neu erzeugen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Internal error: can&apos;t find symbols field</source>
        <translation>Interner Fehler: Feld für Sonderzeichen nicht gefunden</translation>
    </message>
</context>
<context>
    <name>SyncAccountDialog</name>
    <message>
        <source>Sync account</source>
        <translation>Synchronisierungskonto</translation>
    </message>
    <message>
        <source>(a CA certificate is stored; choose a file to replace it)</source>
        <translation>(ein CA-Zertifikat ist gespeichert; wählen Sie eine Datei, um es zu ersetzen)</translation>
    </message>
    <message>
        <source>(none: the system&apos;s certificate authorities)</source>
        <translation>(keines: die Zertifizierungsstellen des Systems)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Server (https://HOST[:PORT])</source>
        <translation>Server (https://HOST[:PORT])</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>CA-Zertifikatsdatei</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA-Zertifikat</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The server must be given as https://HOST or https://HOST:PORT</source>
        <translation>Der Server muss als https://HOST oder https://HOST:PORT angegeben werden</translation>
    </message>
    <message>
        <source>Please insert the user name and the password of the sync account</source>
        <translation>Bitte geben Sie Benutzernamen und Passwort des Synchronisierungskontos ein</translation>
    </message>
    <message>
        <source>The file holds no PEM certificate</source>
        <translation>Die Datei enthält kein PEM-Zertifikat</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>Einstellungen können nicht gespeichert werden: Bitte prüfen Sie Ihre Installation</translation>
    </message>
</context>
<context>
    <name>SyncTransport</name>
    <message>
        <source>Internal error: can&apos;t open CA certificate</source>
        <translation>Interner Fehler: CA-Zertifikat kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Sync error: no reply from server</source>
        <translation>Synchronisierungsfehler: keine Antwort vom Server</translation>
    </message>
    <message>
        <source>Sync error: </source>
        <translation>Synchronisierungsfehler: </translation>
    </message>
    <message>
        <source> after step </source>
        <translation> nach Schritt </translation>
    </message>
    <message>
        <source>Network error </source>
        <translation>Netzwerkfehler </translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>SSL-Fehler: </translation>
    </message>
</context>
<context>
    <name>TagsDialog</name>
    <message>
        <source>Select tags</source>
        <translation>Schlagwörter auswählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UnlockPolicy</name>
    <message>
        <source>there is no vault in this folder</source>
        <translation>in diesem Ordner gibt es keinen Tresor</translation>
    </message>
    <message>
        <source>the key files of this vault are damaged</source>
        <translation>die Schlüsseldateien dieses Tresors sind beschädigt</translation>
    </message>
    <message>
        <source>this attempt cannot be recorded: the vault folder is not writable</source>
        <translation>dieser Versuch kann nicht aufgezeichnet werden: Der Tresorordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>der Tresor wird von %1 verwendet</translation>
    </message>
</context>
<context>
    <name>VaultSync</name>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Interner Fehler: Karten können nach der Synchronisierung/Sicherung nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Interner Fehler beim Speichern der kryptografischen Objekte</translation>
    </message>
</context>
<context>
    <name>WindowSync</name>
    <message>
        <source>No sync account yet: set the server, user name and password under File &gt; Sync account</source>
        <translation>Noch kein Synchronisierungskonto: Geben Sie Server, Benutzernamen und Passwort unter Datei &gt; Synchronisierungskonto an</translation>
    </message>
    <message>
        <source>The sync account is not usable: set it again under File &gt; Sync account</source>
        <translation>Das Synchronisierungskonto ist nicht verwendbar: Richten Sie es unter Datei &gt; Synchronisierungskonto neu ein</translation>
    </message>
    <message>
        <source>Internal error: unable to read the cards for sync/backup</source>
        <translation>Interner Fehler: Karten für die Synchronisierung/Sicherung können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Sync running...</source>
        <translation>Synchronisierung läuft...</translation>
    </message>
    <message>
        <source>Error during last sync</source>
        <translation>Fehler bei der letzten Synchronisierung</translation>
    </message>
    <message>
        <source>Error in sync/backup. Code = </source>
        <translation>Fehler bei Synchronisierung/Sicherung. Code = </translation>
    </message>
    <message>
        <source> , message = </source>
        <translation> , Meldung = </translation>
    </message>
    <message>
        <source> Please retry later</source>
        <translation> Bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Interner Fehler beim Speichern der kryptografischen Objekte</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>Einstellungen können nicht gespeichert werden: Bitte prüfen Sie Ihre Installation</translation>
    </message>
    <message>
        <source>New keys received: syncing again</source>
        <translation>Neue Schlüssel empfangen: erneute Synchronisierung</translation>
    </message>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Interner Fehler: Karten können nach der Synchronisierung/Sicherung nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Last backup: </source>
        <translation>Letzte Sicherung: </translation>
    </message>
    <message>
        <source>Sync partly done (time-out): run it again to finish</source>
        <translation>Synchronisierung teilweise erfolgt (Zeitüberschreitung): Führen Sie sie erneut aus, um sie abzuschließen</translation>
    </message>
    <message>
        <source>Sync completed
New last sync timestamp = </source>
        <translation>Synchronisierung abgeschlossen
Neuer Zeitstempel der letzten Synchronisierung = </translation>
    </message>
</context>
</TS>
