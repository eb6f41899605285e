<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About KIVO</source>
        <translation>Informazioni su KIVO</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Your personal vault for passwords, cards and one-time passwords.</source>
        <translation>La tua cassaforte personale per password, carte e password monouso.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>OpenSSL notice</source>
        <translation>Nota su OpenSSL</translation>
    </message>
</context>
<context>
    <name>AccessibleFields</name>
    <message>
        <source>hidden</source>
        <translation>nascosto</translation>
    </message>
</context>
<context>
    <name>CardCategory</name>
    <message>
        <source>Generic</source>
        <translation>Generico</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Accesso web</translation>
    </message>
    <message>
        <source>eMail login</source>
        <translation>Accesso email</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carta di credito</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Conto bancario</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Accesso sicuro (OTP)</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passaporto</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Frequent Flyer</source>
        <translation>Programma fedeltà aerea</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vuota</translation>
    </message>
    <message>
        <source>Membership</source>
        <translation>Tessera associativa</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portale</translation>
    </message>
    <message>
        <source>SmartCard</source>
        <translation>Smart card</translation>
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
        <translation>Errore interno: scheda NULL passata a viewEditCard</translation>
    </message>
    <message>
        <source>No card selected.
Choose a category on the left, then &quot;New Card&quot; to add one.</source>
        <translation>Nessuna scheda selezionata.
Scegli una categoria a sinistra, poi &quot;Nuova scheda&quot; per aggiungerne una.</translation>
    </message>
    <message>
        <source>Internal error: NULL card in fillCardFromGUI</source>
        <translation>Errore interno: scheda NULL in fillCardFromGUI</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find CardName field)</source>
        <translation>Errore interno (impossibile trovare il campo CardName)</translation>
    </message>
    <message>
        <source>You must assign a card description before saving</source>
        <translation>Devi assegnare una descrizione alla scheda prima di salvarla</translation>
    </message>
    <message>
        <source>Description already assigned to another card of the same type</source>
        <translation>Descrizione già assegnata a un&apos;altra scheda dello stesso tipo</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find Tags field)</source>
        <translation>Errore interno (impossibile trovare il campo Tag)</translation>
    </message>
    <message>
        <source>Internal error: %1 field widgets for %2 fields</source>
        <translation>Errore interno: %1 widget di campo per %2 campi</translation>
    </message>
    <message>
        <source>Internal error: no field found!</source>
        <translation>Errore interno: nessun campo trovato!</translation>
    </message>
    <message>
        <source>Internal error: mpTempCard is NULL in fillTempCard</source>
        <translation>Errore interno: mpTempCard è NULL in fillTempCard</translation>
    </message>
    <message>
        <source>Internal error from fillCardFromGUI</source>
        <translation>Errore interno da fillCardFromGUI</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Elimina scheda</translation>
    </message>
    <message>
        <source>Delete the card &quot;%1&quot;?</source>
        <translation>Eliminare la scheda &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete field</source>
        <translation>Elimina campo</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Change icon</source>
        <translation>Cambia icona</translation>
    </message>
    <message>
        <source>Please insert a Card name</source>
        <translation>Inserisci un nome per la scheda</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Add your tags here (alphanumerical chars only)
Valid separators: comma, semicolon</source>
        <translation>Aggiungi qui i tuoi tag (solo caratteri alfanumerici)
Separatori validi: virgola, punto e virgola</translation>
    </message>
    <message>
        <source>Add existing tags</source>
        <translation>Aggiungi tag esistenti</translation>
    </message>
    <message>
        <source>Error: existing date not valid: it is kept unless you choose a date</source>
        <translation>Errore: la data esistente non è valida: viene mantenuta finché non scegli una data</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Generate shared key</source>
        <translation>Genera chiave condivisa</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Genera password</translation>
    </message>
    <message>
        <source>This card has no fields yet: use &quot;Add Field&quot;.</source>
        <translation>Questa scheda non ha ancora campi: usa &quot;Aggiungi campo&quot;.</translation>
    </message>
    <message>
        <source>This card has no fields.</source>
        <translation>Questa scheda non ha campi.</translation>
    </message>
    <message>
        <source>Last update </source>
        <translation>Ultimo aggiornamento </translation>
    </message>
    <message>
        <source>Hide/Reveal masked fields</source>
        <translation>Nascondi/mostra i campi mascherati</translation>
    </message>
    <message>
        <source>Unmask data</source>
        <translation>Mostra i dati</translation>
    </message>
    <message>
        <source>Mask data</source>
        <translation>Maschera i dati</translation>
    </message>
    <message>
        <source>Modify card</source>
        <translation>Modifica la scheda</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>Modifica scheda</translation>
    </message>
    <message>
        <source>Add field</source>
        <translation>Aggiungi campo</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Aggiungi campo</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Salva la scheda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard changes (do not save)</source>
        <translation>Annulla le modifiche (non salvare)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save updated card</source>
        <translation>Salva la scheda aggiornata</translation>
    </message>
    <message>
        <source>Internal error: Mask/Unmask button not found</source>
        <translation>Errore interno: pulsante Maschera/Mostra non trovato</translation>
    </message>
    <message>
        <source>Internal error looking for maskable field</source>
        <translation>Errore interno nella ricerca del campo mascherabile</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Questa funzione non è ancora disponibile</translation>
    </message>
    <message>
        <source>Overwrite shared key</source>
        <translation>Sovrascrivi la chiave condivisa</translation>
    </message>
    <message>
        <source>Overwrite existing shared key?</source>
        <translation>Sovrascrivere la chiave condivisa esistente?</translation>
    </message>
    <message>
        <source>Overwrite password</source>
        <translation>Sovrascrivi la password</translation>
    </message>
    <message>
        <source>Overwrite existing password?</source>
        <translation>Sovrascrivere la password esistente?</translation>
    </message>
    <message>
        <source>Internal error: unable to find email field</source>
        <translation>Errore interno: impossibile trovare il campo email</translation>
    </message>
    <message>
        <source>Internal error: unable to find IBAN field</source>
        <translation>Errore interno: impossibile trovare il campo IBAN</translation>
    </message>
    <message>
        <source>Internal error: unable to find URL field</source>
        <translation>Errore interno: impossibile trovare il campo URL</translation>
    </message>
    <message>
        <source>Warning: email is not valid</source>
        <translation>Attenzione: l&apos;email non è valida</translation>
    </message>
    <message>
        <source>Warning: IBAN is not valid</source>
        <translation>Attenzione: l&apos;IBAN non è valido</translation>
    </message>
    <message>
        <source>Warning: URL is not valid</source>
        <translation>Attenzione: l&apos;URL non è valido</translation>
    </message>
    <message>
        <source>Card description is too long</source>
        <translation>La descrizione della scheda è troppo lunga</translation>
    </message>
    <message>
        <source>Non-alphanumeric chars not allowed</source>
        <translation>Caratteri non alfanumerici non consentiti</translation>
    </message>
    <message>
        <source>Reserved Card</source>
        <translation>Scheda riservata</translation>
    </message>
    <message>
        <source>Web Login Card</source>
        <translation>Scheda di accesso web</translation>
    </message>
    <message>
        <source>eMail Login Card</source>
        <translation>Scheda di accesso email</translation>
    </message>
    <message>
        <source>Credit Card Data</source>
        <translation>Dati della carta di credito</translation>
    </message>
    <message>
        <source>Bank Account Data</source>
        <translation>Dati del conto bancario</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Accesso sicuro (OTP)</translation>
    </message>
    <message>
        <source>Annotation Card</source>
        <translation>Scheda di annotazione</translation>
    </message>
    <message>
        <source>Device Data</source>
        <translation>Dati del dispositivo</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passaporto</translation>
    </message>
    <message>
        <source>Vehicle Data</source>
        <translation>Dati del veicolo</translation>
    </message>
    <message>
        <source>Frequent Flyer Card</source>
        <translation>Scheda frequent flyer</translation>
    </message>
    <message>
        <source>Blank Card</source>
        <translation>Scheda vuota</translation>
    </message>
    <message>
        <source>Membership Card</source>
        <translation>Tessera associativa</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portale</translation>
    </message>
    <message>
        <source>Smart Card</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Bitcoin card</source>
        <translation>Scheda Bitcoin</translation>
    </message>
    <message>
        <source>AdES card</source>
        <translation>Scheda AdES</translation>
    </message>
    <message>
        <source>Chooses the picture the card is listed with</source>
        <translation>Sceglie l&apos;immagine con cui la scheda appare nell&apos;elenco</translation>
    </message>
    <message>
        <source>Card description</source>
        <translation>Descrizione della scheda</translation>
    </message>
    <message>
        <source>The name the card is listed under</source>
        <translation>Il nome con cui la scheda appare nell&apos;elenco</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Words that group cards, separated by commas</source>
        <translation>Parole che raggruppano le schede, separate da virgole</translation>
    </message>
    <message>
        <source>Picks tags already used by other cards</source>
        <translation>Sceglie tag già usati da altre schede</translation>
    </message>
    <message>
        <source>Secret: typed behind dots, the eye shows it</source>
        <translation>Segreto: digitato dietro i puntini, l&apos;occhio lo mostra</translation>
    </message>
    <message>
        <source>Secret: masked until &quot;Unmask data&quot;</source>
        <translation>Segreto: mascherato fino a &quot;Mostra i dati&quot;</translation>
    </message>
    <message>
        <source>Field of the card</source>
        <translation>Campo della scheda</translation>
    </message>
    <message>
        <source>Label of field %1</source>
        <translation>Etichetta del campo %1</translation>
    </message>
    <message>
        <source>The name shown before the field</source>
        <translation>Il nome mostrato prima del campo</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Replaces the field with a new random one</source>
        <translation>Sostituisce il campo con uno nuovo casuale</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la cassaforte è in uso da %1</translation>
    </message>
    <message>
        <source>Invalid card id</source>
        <translation>Identificativo di scheda non valido</translation>
    </message>
    <message>
        <source>Encryption failed</source>
        <translation>Cifratura non riuscita</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Changing Master Password</source>
        <translation>Cambio della password principale</translation>
    </message>
    <message>
        <source>Current Master Password:</source>
        <translation>Password principale attuale:</translation>
    </message>
    <message>
        <source>New Master Password:</source>
        <translation>Nuova password principale:</translation>
    </message>
    <message>
        <source>Repeat new password:</source>
        <translation>Ripeti la nuova password:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Internal error retrieving crypto objects</source>
        <translation>Errore interno nel recupero degli oggetti crittografici</translation>
    </message>
    <message>
        <source>Wrong Master Password</source>
        <translation>Password principale errata</translation>
    </message>
    <message>
        <source>Internal error during password verification</source>
        <translation>Errore interno durante la verifica della password</translation>
    </message>
    <message>
        <source>Internal error updating crypto objects: Master Password not modified</source>
        <translation>Errore interno nell&apos;aggiornamento degli oggetti crittografici: password principale non modificata</translation>
    </message>
</context>
<context>
    <name>ChooseKeyDialog</name>
    <message>
        <source>Select encryption key</source>
        <translation>Seleziona la chiave di cifratura</translation>
    </message>
    <message>
        <source>Select decryption key</source>
        <translation>Seleziona la chiave di decifratura</translation>
    </message>
    <message>
        <source>Enter encryption key</source>
        <translation>Inserisci la chiave di cifratura</translation>
    </message>
    <message>
        <source>Enter decryption key</source>
        <translation>Inserisci la chiave di decifratura</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>Oppure selezionane una dalle schede esistenti</translation>
    </message>
    <message>
        <source>Do not encrypt</source>
        <translation>Non cifrare</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>Nessuna chiave digitata: impossibile procedere</translation>
    </message>
</context>
<context>
    <name>ClipMessage</name>
    <message>
        <source>Empty or non-textual content: cannot decrypt</source>
        <translation>Contenuto vuoto o non testuale: impossibile decifrare</translation>
    </message>
    <message>
        <source>The clipboard does not contain a valid KVO encoded message</source>
        <translation>Gli appunti non contengono un messaggio cifrato KVO valido</translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Cifratura non riuscita</translation>
    </message>
    <message>
        <source>Unsuccessful decryption</source>
        <translation>Decifratura non riuscita</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Encrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Il contenuto cifrato è stato copiato negli appunti&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Decrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Il contenuto decifrato è stato copiato negli appunti&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ClipboardCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Decifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Contenuto degli appunti da cifrare (modificabile)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Contenuto degli appunti da decifrare (modificabile)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Chiave di cifratura:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Chiave di decifratura:</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>Oppure selezionane una dalle schede esistenti</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Errore interno: elemento del modulo non trovato</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Contenuto vuoto: impossibile procedere</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>Nessuna chiave digitata: impossibile procedere</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>No cards to export</source>
        <translation>Nessuna scheda da esportare</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Errore interno con la chiave di archiviazione</translation>
    </message>
    <message>
        <source>Choose destination file</source>
        <translation>Scegli il file di destinazione</translation>
    </message>
    <message>
        <source>Encrypted CSV Files (*.csv.enc)</source>
        <translation>File CSV cifrati (*.csv.enc)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>No output file specified: cards not exported</source>
        <translation>Nessun file di destinazione indicato: schede non esportate</translation>
    </message>
    <message>
        <source> cards exported to </source>
        <translation> schede esportate in </translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Cifratura non riuscita</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Errore nella scrittura del file</translation>
    </message>
    <message>
        <source>Internal error </source>
        <translation>Errore interno </translation>
    </message>
    <message>
        <source> while exporting to CSV</source>
        <translation> durante l&apos;esportazione in CSV</translation>
    </message>
    <message>
        <source>Choose source CSV</source>
        <translation>Scegli il CSV di origine</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.csv.enc *.txt)</source>
        <translation>File CSV (*.csv *.csv.enc *.txt)</translation>
    </message>
    <message>
        <source>No input file specified: cards not imported</source>
        <translation>Nessun file di origine indicato: schede non importate</translation>
    </message>
    <message>
        <source>Unable to open CSV file </source>
        <translation>Impossibile aprire il file CSV </translation>
    </message>
    <message>
        <source>No decryption key provided: cannot decode encrypted CSV</source>
        <translation>Nessuna chiave di decifratura fornita: impossibile decodificare il CSV cifrato</translation>
    </message>
    <message>
        <source>Card already exists. Rename, or cancel to skip import</source>
        <translation>La scheda esiste già. Rinominala, oppure annulla per saltarne l&apos;importazione</translation>
    </message>
    <message>
        <source>New card description:						</source>
        <translation>Nuova descrizione della scheda:						</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Salta la scheda</translation>
    </message>
    <message>
        <source> cards imported from CSV</source>
        <translation> schede importate dal CSV</translation>
    </message>
    <message>
        <source>CSV file too short. Check source format</source>
        <translation>File CSV troppo corto. Controlla il formato di origine</translation>
    </message>
    <message>
        <source>Invalid CSV header. Check source format</source>
        <translation>Intestazione CSV non valida. Controlla il formato di origine</translation>
    </message>
    <message>
        <source>Wrong field count. Check source format</source>
        <translation>Numero di campi errato. Controlla il formato di origine</translation>
    </message>
    <message>
        <source>Wrong card count. Check source format</source>
        <translation>Numero di schede errato. Controlla il formato di origine</translation>
    </message>
    <message>
        <source>Unsuccessful CSV decryption (wrong key?)</source>
        <translation>Decifratura del CSV non riuscita (chiave errata?)</translation>
    </message>
    <message>
        <source>Error parsing card no.</source>
        <translation>Errore nella lettura della scheda n.</translation>
    </message>
    <message>
        <source>: please check CSV content</source>
        <translation>: controlla il contenuto del CSV</translation>
    </message>
    <message>
        <source> while importing from CSV file </source>
        <translation> durante l&apos;importazione dal file CSV </translation>
    </message>
</context>
<context>
    <name>DecryptResultDialog</name>
    <message>
        <source>Decrypted message</source>
        <translation>Messaggio decifrato</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>Add new field</source>
        <translation>Aggiungi un nuovo campo</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation>Tipo di campo</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nome del campo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FieldTemplate</name>
    <message>
        <source>UserName</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>Intestatario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Servizio clienti</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Numero della carta</translation>
    </message>
    <message>
        <source>Card Num</source>
        <translation>Num. carta</translation>
    </message>
    <message>
        <source>Full IBAN</source>
        <translation>IBAN completo</translation>
    </message>
    <message>
        <source>BIC/SWIFT</source>
        <translation>BIC/SWIFT</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone Support</source>
        <translation>Assistenza telefonica</translation>
    </message>
    <message>
        <source>Web Support</source>
        <translation>Assistenza web</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Data di acquisto</translation>
    </message>
    <message>
        <source>Seller</source>
        <translation>Venditore</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Data di rilascio</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Birth Place</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Citizenship</source>
        <translation>Cittadinanza</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Plate Number</source>
        <translation>Numero di targa</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>Numero di telaio</translation>
    </message>
    <message>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <translation>Chiave condivisa</translation>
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
        <translation>Primo utilizzo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Your data will be protected by a Master Password. Please choose a strong one, at least 10 chars long, and keep it safe: it cannot be recovered. &lt;a href=&quot;%1&quot;&gt;Read more&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Benvenuto in KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;I tuoi dati saranno protetti da una password principale. Scegline una robusta, lunga almeno 10 caratteri, e conservala con cura: non può essere recuperata. &lt;a href=&quot;%1&quot;&gt;Maggiori informazioni&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Password principale:</translation>
    </message>
    <message>
        <source>Repeat password:</source>
        <translation>Ripeti la password:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Internal error generating crypto objects</source>
        <translation>Errore interno nella generazione degli oggetti crittografici</translation>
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
        <translation>Primo utilizzo</translation>
    </message>
    <message>
        <source>Move the mouse with (left) button pressed</source>
        <translation>Muovi il mouse tenendo premuto il pulsante (sinistro)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please move the mouse inside the box for a while, while pressing the button: this will help securing your data&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Muovi il mouse all&apos;interno del riquadro per qualche istante, tenendo premuto il pulsante: questo aiuta a proteggere i tuoi dati&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please keep moving the mouse a bit more, keeping the button pressed&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Continua a muovere il mouse ancora un po&apos;, tenendo premuto il pulsante&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Enough data collected, thank you</source>
        <translation>Dati sufficienti raccolti, grazie</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la cassaforte è in uso da %1</translation>
    </message>
</context>
<context>
    <name>IconDialog</name>
    <message>
        <source>Select icon</source>
        <translation>Seleziona l&apos;icona</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Internal error: unable to find default icon</source>
        <translation>Errore interno: impossibile trovare l&apos;icona predefinita</translation>
    </message>
</context>
<context>
    <name>InsertPasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Please insert your Master Password:</source>
        <translation>Inserisci la tua password principale:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Master Password required</source>
        <translation>Password principale richiesta</translation>
    </message>
    <message>
        <source>Internal error (password field not found</source>
        <translation>Errore interno (campo della password non trovato</translation>
    </message>
    <message>
        <source>Please insert the Master Password</source>
        <translation>Inserisci la password principale</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Internal error: no key label</source>
        <translation>Errore interno: nessuna etichetta della chiave</translation>
    </message>
    <message>
        <source>Internal error: no key box</source>
        <translation>Errore interno: nessun riquadro della chiave</translation>
    </message>
    <message>
        <source>Internal error: missing button</source>
        <translation>Errore interno: pulsante mancante</translation>
    </message>
    <message>
        <source>Internal error: missing layout</source>
        <translation>Errore interno: layout mancante</translation>
    </message>
    <message>
        <source>Select shared key field from cards:</source>
        <translation>Seleziona dalle schede il campo della chiave condivisa:</translation>
    </message>
    <message>
        <source>Internal error while retrieving card</source>
        <translation>Errore interno nel recupero della scheda</translation>
    </message>
    <message>
        <source>Internal error: no key in selected Card</source>
        <translation>Errore interno: nessuna chiave nella scheda selezionata</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>Internal error: not a shared key field</source>
        <translation>Errore interno: non è un campo di chiave condivisa</translation>
    </message>
    <message>
        <source>Internal error: selected field does not contain a key</source>
        <translation>Errore interno: il campo selezionato non contiene una chiave</translation>
    </message>
    <message>
        <source>No key selected: unable to proceed</source>
        <translation>Nessuna chiave selezionata: impossibile procedere</translation>
    </message>
    <message>
        <source>Internal error: key box not found</source>
        <translation>Errore interno: riquadro della chiave non trovato</translation>
    </message>
</context>
<context>
    <name>KeyFiles</name>
    <message>
        <source>Internal error loading cryptographic objects</source>
        <translation>Errore interno nel caricamento degli oggetti crittografici</translation>
    </message>
    <message>
        <source>Internal error: an earlier change of the key files cannot be finished</source>
        <translation>Errore interno: una precedente modifica dei file delle chiavi non può essere completata</translation>
    </message>
    <message>
        <source>Internal error writing DBK</source>
        <translation>Errore interno nella scrittura di DBK</translation>
    </message>
    <message>
        <source>Internal error writing VK</source>
        <translation>Errore interno nella scrittura di VK</translation>
    </message>
    <message>
        <source>Internal error writing RS&apos;</source>
        <translation>Errore interno nella scrittura di RS&apos;</translation>
    </message>
    <message>
        <source>Internal error writing the key files</source>
        <translation>Errore interno nella scrittura dei file delle chiavi</translation>
    </message>
    <message>
        <source>Internal error switching the key files; the change is finished when the vault is next opened</source>
        <translation>Errore interno nello scambio dei file delle chiavi; la modifica sarà completata alla prossima apertura della cassaforte</translation>
    </message>
    <message>
        <source>Internal error writing the card files</source>
        <translation>Errore interno nella scrittura dei file delle schede</translation>
    </message>
    <message>
        <source>Internal error switching the card files; the change is finished when the vault is next opened</source>
        <translation>Errore interno nello scambio dei file delle schede; la modifica sarà completata alla prossima apertura della cassaforte</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>License Rules</source>
        <translation>Condizioni di licenza</translation>
    </message>
    <message>
        <source>The licence text is not available.</source>
        <translation>Il testo della licenza non è disponibile.</translation>
    </message>
</context>
<context>
    <name>LogDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>KIVO Sync log</source>
        <translation>Registro di sincronizzazione KIVO</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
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
        <translation> accesso</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please insert your Master Password to unlock your data.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Benvenuto in KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Inserisci la tua password principale per sbloccare i tuoi dati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Password principale:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la password</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Mostra il suggerimento</translation>
    </message>
    <message>
        <source>Password hint</source>
        <translation>Suggerimento per la password</translation>
    </message>
    <message>
        <source>Clipboard tools (no login needed)</source>
        <translation>Strumenti per gli appunti (senza accesso)</translation>
    </message>
    <message>
        <source>Quick encrypt</source>
        <translation>Cifratura rapida</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Quick decrypt</source>
        <translation>Decifratura rapida</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Decifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Reimposta la password (e i dati)</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Password principale</translation>
    </message>
    <message>
        <source>The password that unlocks your cards</source>
        <translation>La password che sblocca le tue schede</translation>
    </message>
    <message>
        <source>Shows the typed password in clear</source>
        <translation>Mostra in chiaro la password digitata</translation>
    </message>
    <message>
        <source>Shows the hint saved with your password</source>
        <translation>Mostra il suggerimento salvato con la tua password</translation>
    </message>
    <message>
        <source>The hint saved with your password</source>
        <translation>Il suggerimento salvato con la tua password</translation>
    </message>
    <message>
        <source>Unlocks the cards with this password</source>
        <translation>Sblocca le schede con questa password</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Chiude il programma</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Internal error reading cryptographic objects:
Master Password not changed</source>
        <translation>Errore interno nella lettura degli oggetti crittografici:
Password principale non cambiata</translation>
    </message>
    <message>
        <source>Internal error generating cryptographic objects:
Master Password not changed</source>
        <translation>Errore interno nella generazione degli oggetti crittografici:
Password principale non cambiata</translation>
    </message>
    <message>
        <source>Internal saving cryptographic objects:
Master Password not changed</source>
        <translation>Errore interno nel salvataggio degli oggetti crittografici:
Password principale non cambiata</translation>
    </message>
    <message>
        <source>No corresponding card. Please re-check authentication code</source>
        <translation>Nessuna scheda corrispondente. Ricontrolla il codice di autenticazione</translation>
    </message>
    <message>
        <source>Internal error reading Challenge message. Please check message</source>
        <translation>Errore interno nella lettura del messaggio di sfida. Controlla il messaggio</translation>
    </message>
    <message>
        <source>Empty message: nothing to show</source>
        <translation>Messaggio vuoto: niente da mostrare</translation>
    </message>
    <message>
        <source>No matching card for this Challenge Message</source>
        <translation>Nessuna scheda corrisponde a questo messaggio di sfida</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>Autenticatore OTP: formato della Key URI non corretto</translation>
    </message>
    <message>
        <source>Internal error: could not write UserID</source>
        <translation>Errore interno: impossibile scrivere l&apos;ID utente</translation>
    </message>
    <message>
        <source>Insert in the appropriate form:</source>
        <translation>Inserisci nel modulo appropriato:</translation>
    </message>
    <message>
        <source>UserID:</source>
        <translation>ID utente:</translation>
    </message>
    <message>
        <source>One-time password:</source>
        <translation>Password monouso:</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Errore interno nel salvataggio degli oggetti crittografici</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Errore interno con la chiave di archiviazione</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Password debole</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Last sync: never</source>
        <translation>Ultima sincronizzazione: mai</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Ultima sincronizzazione: </translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Questa funzione non è ancora disponibile</translation>
    </message>
    <message>
        <source>Changes need restarting</source>
        <translation>Le modifiche richiedono il riavvio</translation>
    </message>
    <message>
        <source>Application needs to be restarted for changes to take effect. Restart?</source>
        <translation>L&apos;applicazione deve essere riavviata perché le modifiche abbiano effetto. Riavviare?</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>(no description)</source>
        <translation>(nessuna descrizione)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was not saved when the window locked. Open it again?</source>
        <translation>La scheda &quot;%1&quot; non era stata salvata quando la finestra si è bloccata. Riaprirla?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>English language</source>
        <translation>Lingua inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian language</source>
        <translation>Lingua italiana</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>French language</source>
        <translation>Lingua francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Spanish language</source>
        <translation>Lingua spagnola</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>German language</source>
        <translation>Lingua tedesca</translation>
    </message>
    <message>
        <source>Internal error: could not save card</source>
        <translation>Errore interno: impossibile salvare la scheda</translation>
    </message>
    <message>
        <source>Unable to delete card </source>
        <translation>Impossibile eliminare la scheda </translation>
    </message>
    <message>
        <source>Internal error %1 from manageCard</source>
        <translation>Errore interno %1 da manageCard</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Errore interno: impossibile aggiornare il contatore OTP</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importa schede</translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Esporta schede</translation>
    </message>
    <message>
        <source>Read SQCode textual content</source>
        <translation>Leggi il contenuto testuale di un SQCode</translation>
    </message>
    <message>
        <source>Synchronize with the KIVO server</source>
        <translation>Sincronizza con il server KIVO</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Decifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Settings/Preferences</source>
        <translation>Impostazioni/Preferenze</translation>
    </message>
    <message>
        <source>KIVO News</source>
        <translation>Notizie KIVO</translation>
    </message>
    <message>
        <source>Full-text real time search</source>
        <translation>Ricerca a testo completo in tempo reale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>Lock: the master password opens the cards again</source>
        <translation>Blocca: la password principale riapre le schede</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close and Exit</source>
        <translation>Chiudi ed esci</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>About KIVO</source>
        <translation>Informazioni su KIVO</translation>
    </message>
    <message>
        <source>Internal error: could not find card type</source>
        <translation>Errore interno: impossibile trovare il tipo di scheda</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Tutte le schede</translation>
    </message>
    <message>
        <source>All tags</source>
        <translation>Tutti i tag</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Create a new card of this category</source>
        <translation>Crea una nuova scheda di questa categoria</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Ultimo aggiornamento: </translation>
    </message>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Nessuna scheda corrisponde a &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save card?</source>
        <translation>Salvare la scheda?</translation>
    </message>
    <message>
        <source>Card saved</source>
        <translation>Scheda salvata</translation>
    </message>
    <message>
        <source>Internal error (left tabs)</source>
        <translation>Errore interno (schede a sinistra)</translation>
    </message>
    <message>
        <source>Select a category first</source>
        <translation>Seleziona prima una categoria</translation>
    </message>
    <message>
        <source>Internal error: NULL card</source>
        <translation>Errore interno: scheda NULL</translation>
    </message>
    <message>
        <source>Internal error: not an OTP card</source>
        <translation>Errore interno: non è una scheda OTP</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Errore interno: dati OTP non validi</translation>
    </message>
    <message>
        <source>The OTP counter must be between 0 and %1</source>
        <translation>Il contatore OTP deve essere compreso tra 0 e %1</translation>
    </message>
    <message>
        <source>Warning! Unable to validate local time</source>
        <translation>Attenzione! Impossibile verificare l&apos;ora locale</translation>
    </message>
    <message>
        <source>More than 7 days passed since last working connection to online time server

Local time accuracy is not confirmed, which could potentially result in wrong time-based passwords:
generate anyway?</source>
        <translation>Sono passati più di 7 giorni dall&apos;ultima connessione riuscita al server dell&apos;ora

La precisione dell&apos;ora locale non è confermata e potrebbe produrre password basate sul tempo errate:
generare comunque?</translation>
    </message>
    <message>
        <source>OTP auth card already exists</source>
        <translation>La scheda di autenticazione OTP esiste già</translation>
    </message>
    <message>
        <source>You may overwrite it, create a similar one, or just use the existing one to generate a new OTP</source>
        <translation>Puoi sovrascriverla, crearne una simile, o semplicemente usare quella esistente per generare un nuovo OTP</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Create another</source>
        <translation>Creane un&apos;altra</translation>
    </message>
    <message>
        <source>OTP from existing</source>
        <translation>OTP dall&apos;esistente</translation>
    </message>
    <message>
        <source>Master password changed, but the key files are switched only when the vault is next opened</source>
        <translation>Password principale cambiata, ma i file delle chiavi verranno scambiati solo alla prossima apertura della cassaforte</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your master password is weak: it could be guessed in a short time.&lt;/p&gt;&lt;FONT SIZE=+1&gt;We recommend to change your password (in Settings)&lt;/FONT&gt;&lt;p&gt;Open the settings now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;La tua password principale è debole: potrebbe essere indovinata in poco tempo.&lt;/p&gt;&lt;FONT SIZE=+1&gt;Ti consigliamo di cambiare la password (nelle Impostazioni)&lt;/FONT&gt;&lt;p&gt;Aprire ora le impostazioni?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Errore interno: impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Account di sincronizzazione...</translation>
    </message>
    <message>
        <source>Sync log...</source>
        <translation>Registro di sincronizzazione...</translation>
    </message>
    <message>
        <source>KIVO Sync: Master Password needed</source>
        <translation>Sincronizzazione KIVO: serve la password principale</translation>
    </message>
    <message>
        <source>Card lists</source>
        <translation>Elenchi delle schede</translation>
    </message>
    <message>
        <source>Lists the cards by category or by tag</source>
        <translation>Elenca le schede per categoria o per tag</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Choose a category to list its cards</source>
        <translation>Scegli una categoria per elencarne le schede</translation>
    </message>
    <message>
        <source>Choose a tag to list its cards</source>
        <translation>Scegli un tag per elencarne le schede</translation>
    </message>
    <message>
        <source>Choose a card to show it</source>
        <translation>Scegli una scheda per mostrarla</translation>
    </message>
    <message>
        <source>Adds the cards of a CSV file</source>
        <translation>Aggiunge le schede di un file CSV</translation>
    </message>
    <message>
        <source>Writes the cards to a CSV file, encrypted if you wish</source>
        <translation>Scrive le schede in un file CSV, cifrato se lo desideri</translation>
    </message>
    <message>
        <source>Reads an authentication, challenge or enrollment code</source>
        <translation>Legge un codice di autenticazione, di sfida o di attivazione</translation>
    </message>
    <message>
        <source>Exchanges the cards with your sync server</source>
        <translation>Scambia le schede con il tuo server di sincronizzazione</translation>
    </message>
    <message>
        <source>Replaces the clipboard text with an encrypted message</source>
        <translation>Sostituisce il testo degli appunti con un messaggio cifrato</translation>
    </message>
    <message>
        <source>Decrypts the message on the clipboard</source>
        <translation>Decifra il messaggio negli appunti</translation>
    </message>
    <message>
        <source>Opens the settings</source>
        <translation>Apre le impostazioni</translation>
    </message>
    <message>
        <source>Shows the latest news</source>
        <translation>Mostra le ultime notizie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>KIVO web site</source>
        <translation>Sito web di KIVO</translation>
    </message>
</context>
<context>
    <name>MigrationReader</name>
    <message>
        <source>Authenticator export: more than %1 accounts; nothing was imported</source>
        <translation>Esportazione dell&apos;autenticatore: più di %1 account; non è stato importato nulla</translation>
    </message>
    <message>
        <source>Authenticator export: the code lists no accounts</source>
        <translation>Esportazione dell&apos;autenticatore: il codice non elenca alcun account</translation>
    </message>
    <message>
        <source>Authenticator export: the code is damaged or incomplete</source>
        <translation>Esportazione dell&apos;autenticatore: il codice è danneggiato o incompleto</translation>
    </message>
</context>
<context>
    <name>NetSync</name>
    <message>
        <source>Sync error: internal error</source>
        <translation>Errore di sincronizzazione: errore interno</translation>
    </message>
    <message>
        <source>Sync server error (communication aborted)</source>
        <translation>Errore del server di sincronizzazione (comunicazione interrotta)</translation>
    </message>
    <message>
        <source>Server error (bad challenge)</source>
        <translation>Errore del server (sfida non valida)</translation>
    </message>
    <message>
        <source>Server error (no timestamp)</source>
        <translation>Errore del server (nessun orario)</translation>
    </message>
    <message>
        <source>Sync error: device time is too much different from server time</source>
        <translation>Errore di sincronizzazione: l&apos;ora del dispositivo è troppo diversa da quella del server</translation>
    </message>
    <message>
        <source>Sync error: MP different between devices</source>
        <translation>Errore di sincronizzazione: MP diversa tra i dispositivi</translation>
    </message>
    <message>
        <source>Sync error: server error</source>
        <translation>Errore di sincronizzazione: errore del server</translation>
    </message>
    <message>
        <source>Sync error: user did not supply the Master Password</source>
        <translation>Errore di sincronizzazione: l&apos;utente non ha fornito la password principale</translation>
    </message>
    <message>
        <source>Sync error: MP not supplied</source>
        <translation>Errore di sincronizzazione: MP non fornita</translation>
    </message>
    <message>
        <source>Sync error: key error</source>
        <translation>Errore di sincronizzazione: errore della chiave</translation>
    </message>
    <message>
        <source>STEP32 internal error (wrong Response)</source>
        <translation>Errore interno STEP32 (risposta errata)</translation>
    </message>
    <message>
        <source>Server error (wrong OPER)</source>
        <translation>Errore del server (OPER errato)</translation>
    </message>
    <message>
        <source>STEP31 internal error</source>
        <translation>Errore interno STEP31</translation>
    </message>
    <message>
        <source>STEP42 internal error (wrong Response)</source>
        <translation>Errore interno STEP42 (risposta errata)</translation>
    </message>
    <message>
        <source>Server error (no card)</source>
        <translation>Errore del server (nessuna scheda)</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52a): </source>
        <translation>Sincronizzazione OK (tranne STEP52a): </translation>
    </message>
    <message>
        <source> cards synced</source>
        <translation> schede sincronizzate</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52b): </source>
        <translation>Sincronizzazione OK (tranne STEP52b): </translation>
    </message>
    <message>
        <source>Sync OK: </source>
        <translation>Sincronizzazione OK: </translation>
    </message>
    <message>
        <source>Sync timeout</source>
        <translation>Tempo scaduto per la sincronizzazione</translation>
    </message>
    <message>
        <source>Sync timeout. Partial sync: </source>
        <translation>Tempo scaduto per la sincronizzazione. Sincronizzazione parziale: </translation>
    </message>
    <message>
        <source>Sync timeout (st31). Partial sync completed: </source>
        <translation>Tempo scaduto per la sincronizzazione (st31). Sincronizzazione parziale completata: </translation>
    </message>
    <message>
        <source>Sync timeout (st41)</source>
        <translation>Tempo scaduto per la sincronizzazione (st41)</translation>
    </message>
    <message>
        <source>Sync timeout st41). Partial sync completed: </source>
        <translation>Tempo scaduto per la sincronizzazione st41). Sincronizzazione parziale completata: </translation>
    </message>
    <message>
        <source>Sync error from server: </source>
        <translation>Errore di sincronizzazione dal server: </translation>
    </message>
    <message>
        <source>Protocol error</source>
        <translation>Errore di protocollo</translation>
    </message>
    <message>
        <source>Server busy</source>
        <translation>Server occupato</translation>
    </message>
    <message>
        <source>User data have been deleted</source>
        <translation>I dati utente sono stati eliminati</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Errore del server</translation>
    </message>
    <message>
        <source>Sync error: device time is too different from server time</source>
        <translation>Errore di sincronizzazione: l&apos;ora del dispositivo è troppo diversa da quella del server</translation>
    </message>
    <message>
        <source>Sync error: last sync date/time is wrong</source>
        <translation>Errore di sincronizzazione: data/ora dell&apos;ultima sincronizzazione errata</translation>
    </message>
    <message>
        <source>Sync error: bad card</source>
        <translation>Errore di sincronizzazione: scheda non valida</translation>
    </message>
    <message>
        <source>Sync error: wrong number of cards</source>
        <translation>Errore di sincronizzazione: numero di schede errato</translation>
    </message>
    <message>
        <source>Sync error: wrong transaction ID</source>
        <translation>Errore di sincronizzazione: ID della transazione errato</translation>
    </message>
    <message>
        <source>Sync error: unsupported protocol. Please update the application</source>
        <translation>Errore di sincronizzazione: protocollo non supportato. Aggiorna l&apos;applicazione</translation>
    </message>
    <message>
        <source>Sync error: already connected. Please wait 30s before retrying</source>
        <translation>Errore di sincronizzazione: già connesso. Attendi 30 s prima di riprovare</translation>
    </message>
    <message>
        <source>Sync error: wrong operation</source>
        <translation>Errore di sincronizzazione: operazione errata</translation>
    </message>
    <message>
        <source>Sync error: bad sync user/password. Please check the user name and password of your sync account</source>
        <translation>Errore di sincronizzazione: utente/password di sincronizzazione errati. Controlla il nome utente e la password del tuo account di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync error: missing parameter</source>
        <translation>Errore di sincronizzazione: parametro mancante</translation>
    </message>
    <message>
        <source>Sync error: wrong time</source>
        <translation>Errore di sincronizzazione: ora errata</translation>
    </message>
    <message>
        <source>Sync error: transaction error</source>
        <translation>Errore di sincronizzazione: errore della transazione</translation>
    </message>
    <message>
        <source>Bad application version</source>
        <translation>Versione dell&apos;applicazione non valida</translation>
    </message>
    <message>
        <source>Internal error: error code=</source>
        <translation>Errore interno: codice di errore=</translation>
    </message>
    <message>
        <source>STEP32 error. Try updating the application to a newer version</source>
        <translation>Errore STEP32. Prova ad aggiornare l&apos;applicazione a una versione più recente</translation>
    </message>
    <message>
        <source>STEP32 internal error. Try updating the application to a newer version</source>
        <translation>Errore interno STEP32. Prova ad aggiornare l&apos;applicazione a una versione più recente</translation>
    </message>
    <message>
        <source>STEP 32 Server error (empty ack)</source>
        <translation>STEP 32 Errore del server (conferma vuota)</translation>
    </message>
    <message>
        <source>STEP 32 Server error (unknown card: </source>
        <translation>STEP 32 Errore del server (scheda sconosciuta: </translation>
    </message>
    <message>
        <source>STEP 32 Server error (malformed timestamp)</source>
        <translation>STEP 32 Errore del server (orario malformato)</translation>
    </message>
    <message>
        <source>Card error. Server error </source>
        <translation>Errore della scheda. Errore del server </translation>
    </message>
    <message>
        <source> on card </source>
        <translation> sulla scheda </translation>
    </message>
    <message>
        <source>Unmanaged card error. Server error </source>
        <translation>Errore della scheda non gestito. Errore del server </translation>
    </message>
    <message>
        <source>STEP 32 Server error (wrong status)</source>
        <translation>STEP 32 Errore del server (stato errato)</translation>
    </message>
    <message>
        <source>Server error (bad card id)</source>
        <translation>Errore del server (ID scheda non valido)</translation>
    </message>
</context>
<context>
    <name>NewsController</name>
    <message>
        <source>Internal error: Toolbar not found</source>
        <translation>Errore interno: barra degli strumenti non trovata</translation>
    </message>
    <message>
        <source>Internal error: News button not found</source>
        <translation>Errore interno: pulsante delle notizie non trovato</translation>
    </message>
</context>
<context>
    <name>NewsDialog</name>
    <message>
        <source>KIVO News</source>
        <translation>Notizie KIVO</translation>
    </message>
</context>
<context>
    <name>NewsDownloader</name>
    <message>
        <source>Network error: </source>
        <translation>Errore di rete: </translation>
    </message>
    <message>
        <source>Zero-length news file</source>
        <translation>File delle notizie vuoto</translation>
    </message>
    <message>
        <source>Unable to write news file</source>
        <translation>Impossibile scrivere il file delle notizie</translation>
    </message>
</context>
<context>
    <name>OTPResponseDialog</name>
    <message>
        <source>Authorization request from: </source>
        <translation>Richiesta di autorizzazione da: </translation>
    </message>
    <message>
        <source> for user </source>
        <translation> per l&apos;utente </translation>
    </message>
    <message>
        <source>Internal error: invalid field</source>
        <translation>Errore interno: campo non valido</translation>
    </message>
    <message>
        <source>Response: </source>
        <translation>Risposta: </translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: invalid input field</source>
        <translation>Errore interno: campo di input non valido</translation>
    </message>
    <message>
        <source>User input required: </source>
        <translation>Input dell&apos;utente richiesto: </translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Errore interno: la scheda non è di tipo OTP</translation>
    </message>
    <message>
        <source>Internal error: OTP response field not found</source>
        <translation>Errore interno: campo della risposta OTP non trovato</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Errore interno: dati OTP non validi</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Password has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;La password è stata copiata negli appunti&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>OtpRow</name>
    <message>
        <source>Next OTP</source>
        <translation>OTP successivo</translation>
    </message>
    <message>
        <source>Generate next password</source>
        <translation>Genera la password successiva</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>%1 s rimanenti</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Errore interno: la scheda non è di tipo OTP</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Errore interno: impossibile aggiornare il contatore OTP</translation>
    </message>
    <message>
        <source>OTP copied to clipboard</source>
        <translation>OTP copiato negli appunti</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Password monouso</translation>
    </message>
    <message>
        <source>Press &quot;Next OTP&quot; for a password</source>
        <translation>Premi &quot;OTP successivo&quot; per avere una password</translation>
    </message>
    <message>
        <source>Valid until the next one is made</source>
        <translation>Valida finché non ne viene generata un&apos;altra</translation>
    </message>
</context>
<context>
    <name>PasswordChoiceRules</name>
    <message>
        <source>Warning: passwords do not match</source>
        <translation>Attenzione: le password non coincidono</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>Please select at least a charset</source>
        <translation>Seleziona almeno un insieme di caratteri</translation>
    </message>
    <message>
        <source>Password too short for selected charsets</source>
        <translation>Password troppo corta per gli insiemi di caratteri scelti</translation>
    </message>
    <message>
        <source>Please enter a valid password length (1-</source>
        <translation>Inserisci una lunghezza valida per la password (1-</translation>
    </message>
    <message>
        <source>Please enter at least one symbol</source>
        <translation>Inserisci almeno un simbolo</translation>
    </message>
    <message>
        <source>Internal error: no random numbers available</source>
        <translation>Errore interno: nessun numero casuale disponibile</translation>
    </message>
</context>
<context>
    <name>PreferenceScales</name>
    <message>
        <source>3 minutes</source>
        <translation>3 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 ore</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>Delete all data after 3 errors</source>
        <translation>Elimina tutti i dati dopo 3 errori</translation>
    </message>
    <message>
        <source>Delete all data after 4 errors</source>
        <translation>Elimina tutti i dati dopo 4 errori</translation>
    </message>
    <message>
        <source>Delete all data after 5 errors</source>
        <translation>Elimina tutti i dati dopo 5 errori</translation>
    </message>
    <message>
        <source>Delete all data after 6 errors</source>
        <translation>Elimina tutti i dati dopo 6 errori</translation>
    </message>
    <message>
        <source>Delete all data after 10 errors</source>
        <translation>Elimina tutti i dati dopo 10 errori</translation>
    </message>
    <message>
        <source>Never delete data</source>
        <translation>Non eliminare mai i dati</translation>
    </message>
</context>
<context>
    <name>PwdStrength</name>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Password too short&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Password troppo corta&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak!&lt;br&gt;Please pick characters from different sets like</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Questa password è troppo debole!&lt;br&gt;Scegli caratteri da insiemi diversi, come</translation>
    </message>
    <message>
        <source>a..z, A..Z, 0..9, symbols: </source>
        <translation>a..z, A..Z, 0..9, simboli: </translation>
    </message>
    <message>
        <source>read more</source>
        <translation>maggiori informazioni</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak: insufficient data protection!</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Questa password è troppo debole: protezione dei dati insufficiente!</translation>
    </message>
    <message>
        <source>Just using brute-force (not even a dictionary!), your password would be cracked in </source>
        <translation>Con la sola forza bruta (nemmeno un dizionario!), la tua password verrebbe violata in </translation>
    </message>
    <message>
        <source> LESS THAN ONE SECOND with commonly-available technology: </source>
        <translation> MENO DI UN SECONDO con la tecnologia comunemente disponibile: </translation>
    </message>
    <message>
        <source> seconds, with commonly-available technology: </source>
        <translation> secondi, con la tecnologia comunemente disponibile: </translation>
    </message>
    <message>
        <source> minutes, with commonly-available technology: </source>
        <translation> minuti, con la tecnologia comunemente disponibile: </translation>
    </message>
    <message>
        <source> hours, with commonly-available technology: </source>
        <translation> ore, con la tecnologia comunemente disponibile: </translation>
    </message>
    <message>
        <source> days, with commonly-available technology: </source>
        <translation> giorni, con la tecnologia comunemente disponibile: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;Password strength is only average;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;La robustezza della password è solo media;</translation>
    </message>
    <message>
        <source>just using brute-force (not even a dictionary!), your password may be cracked in </source>
        <translation>con la sola forza bruta (nemmeno un dizionario!), la tua password potrebbe essere violata in </translation>
    </message>
    <message>
        <source> years, with commonly-available technology: </source>
        <translation> anni, con la tecnologia comunemente disponibile: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;Password strength is ok!&lt;br/&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;La robustezza della password è buona!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your password would take </source>
        <translation>Per violare la tua password servirebbero </translation>
    </message>
    <message>
        <source> more than 1000 years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> più di 1000 anni con la tecnologia comunemente disponibile&lt;br/&gt; </translation>
    </message>
    <message>
        <source> years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> anni con la tecnologia comunemente disponibile&lt;br/&gt; </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Maggiori informazioni</translation>
    </message>
</context>
<context>
    <name>QuickCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Decifra il testo degli appunti</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Contenuto degli appunti da cifrare (modificabile)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Contenuto degli appunti da decifrare (modificabile)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Chiave di cifratura:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Chiave di decifratura:</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Errore interno: elemento del modulo non trovato</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Contenuto vuoto: impossibile procedere</translation>
    </message>
    <message>
        <source>No key: unable to proceed</source>
        <translation>Nessuna chiave: impossibile procedere</translation>
    </message>
</context>
<context>
    <name>SQCodeDialog</name>
    <message>
        <source>Please paste the authentication code (or drag&amp;drop its image)</source>
        <translation>Incolla il codice di autenticazione (o trascina la sua immagine)</translation>
    </message>
    <message>
        <source>Authentication code is wrong or incomplete</source>
        <translation>Il codice di autenticazione è errato o incompleto</translation>
    </message>
    <message>
        <source>Invalid authentication code</source>
        <translation>Codice di autenticazione non valido</translation>
    </message>
    <message>
        <source>Please paste challenge code (or drag&amp;drop its image)</source>
        <translation>Incolla il codice di sfida (o trascina la sua immagine)</translation>
    </message>
    <message>
        <source>Challenge code is wrong or incomplete</source>
        <translation>Il codice di sfida è errato o incompleto</translation>
    </message>
    <message>
        <source>Invalid challenge code</source>
        <translation>Codice di sfida non valido</translation>
    </message>
    <message>
        <source>Please paste the enrollment code (or drag&amp;drop its image)</source>
        <translation>Incolla il codice di attivazione (o trascina la sua immagine)</translation>
    </message>
    <message>
        <source>Enrollment code is wrong or incomplete</source>
        <translation>Il codice di attivazione è errato o incompleto</translation>
    </message>
    <message>
        <source>Please insert the enrollment password</source>
        <translation>Inserisci la password di attivazione</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check password</source>
        <translation>Decodifica non riuscita: controlla la password</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code</source>
        <translation>Decodifica non riuscita: controlla il codice di attivazione</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code and password</source>
        <translation>Decodifica non riuscita: controlla il codice di attivazione e la password</translation>
    </message>
    <message>
        <source>Invalid enrollment code</source>
        <translation>Codice di attivazione non valido</translation>
    </message>
    <message>
        <source>Please paste QRCode content (or drag&amp;drop its image)</source>
        <translation>Incolla il contenuto del QRCode (o trascina la sua immagine)</translation>
    </message>
    <message>
        <source>Code content is wrong or incomplete</source>
        <translation>Il contenuto del codice è errato o incompleto</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>Autenticatore OTP: formato della Key URI non corretto</translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported algorithm </source>
        <translation>Autenticatore OTP: algoritmo non supportato </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported TOTP period </source>
        <translation>Autenticatore OTP: periodo TOTP non supportato </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported code type </source>
        <translation>Autenticatore OTP: tipo di codice non supportato </translation>
    </message>
    <message>
        <source>

Only SHA1 codes with a 30-second period can be used here: please ask the support of the service that issued the code for a compatible one.</source>
        <translation>

Qui si possono usare solo codici SHA1 con un periodo di 30 secondi: chiedi all&apos;assistenza del servizio che ha emesso il codice un codice compatibile.</translation>
    </message>
    <message>
        <source>SQ Authentication Code</source>
        <translation>Codice di autenticazione SQ</translation>
    </message>
    <message>
        <source>SQ Challenge Code</source>
        <translation>Codice di sfida SQ</translation>
    </message>
    <message>
        <source>SQ Enrollment Code</source>
        <translation>Codice di attivazione SQ</translation>
    </message>
    <message>
        <source>QR Authenticator Code</source>
        <translation>Codice dell&apos;autenticatore QR</translation>
    </message>
    <message>
        <source>Authenticator Export</source>
        <translation>Esportazione dell&apos;autenticatore</translation>
    </message>
    <message>
        <source>The image is too large (%1 x %2 pixels) to look for a code in it</source>
        <translation>L&apos;immagine è troppo grande (%1 x %2 pixel) per cercarvi un codice</translation>
    </message>
    <message>
        <source>Enter SQCode / QRAuth</source>
        <translation>Inserisci SQCode / QRAuth</translation>
    </message>
    <message>
        <source>Paste the code, or drag and drop its QR image here:</source>
        <translation>Incolla il codice, o trascina qui la sua immagine QR:</translation>
    </message>
    <message>
        <source>Please copy/paste or drag&amp;drop a valid SQCode/QRAuth</source>
        <translation>Copia e incolla o trascina un SQCode/QRAuth valido</translation>
    </message>
    <message>
        <source>Enter unlocking password</source>
        <translation>Inserisci la password di sblocco</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Internal error: settings keys/values mismatch</source>
        <translation>Errore interno: chiavi/valori delle impostazioni non corrispondenti</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la cassaforte è in uso da %1</translation>
    </message>
    <message>
        <source> Filename: </source>
        <translation> Nome del file: </translation>
    </message>
    <message>
        <source>Unable to write pre-flight settings</source>
        <translation>Impossibile scrivere le impostazioni preliminari</translation>
    </message>
    <message>
        <source>No existing settings: defaults used</source>
        <translation>Nessuna impostazione esistente: usati i valori predefiniti</translation>
    </message>
    <message>
        <source>Internal error reading settings: defaults used (but not saved)</source>
        <translation>Errore interno nella lettura delle impostazioni: usati i valori predefiniti (ma non salvati)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and preferences</source>
        <translation>Impostazioni e preferenze</translation>
    </message>
    <message>
        <source>GENERAL INFO</source>
        <translation>INFORMAZIONI GENERALI</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>eMail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Declaration sentence / password hint</source>
        <translation>Frase di riconoscimento / suggerimento per la password</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICUREZZA</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Cambia la password principale</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Password principale</translation>
    </message>
    <message>
        <source>Session timeout:
lock application after</source>
        <translation>Timeout della sessione:
blocca l&apos;applicazione dopo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Copied passwords leave the clipboard after this time; 0 keeps them</source>
        <translation>Le password copiate lasciano gli appunti dopo questo tempo; 0 le mantiene</translation>
    </message>
    <message>
        <source>Clear copied secrets
from the clipboard after</source>
        <translation>Cancella i segreti copiati
dagli appunti dopo</translation>
    </message>
    <message>
        <source>Max password errors
before wiping data:</source>
        <translation>Errori di password massimi
prima di cancellare i dati:</translation>
    </message>
    <message>
        <source>BACKUP AND SYNC</source>
        <translation>BACKUP E SINCRONIZZAZIONE</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Account di sincronizzazione...</translation>
    </message>
    <message>
        <source>Sync user</source>
        <translation>Utente di sincronizzazione</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Attiva la sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Auto sync</source>
        <translation>Sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostra il registro</translation>
    </message>
    <message>
        <source>Sync log</source>
        <translation>Registro di sincronizzazione</translation>
    </message>
    <message>
        <source>INFORMATIONS</source>
        <translation>INFORMAZIONI</translation>
    </message>
    <message>
        <source>Show EULA</source>
        <translation>Mostra l&apos;EULA</translation>
    </message>
    <message>
        <source>License Rules</source>
        <translation>Condizioni di licenza</translation>
    </message>
    <message>
        <source>Master Password was not changed</source>
        <translation>La password principale non è stata cambiata</translation>
    </message>
    <message>
        <source>Save settings to enable new Master Password</source>
        <translation>Salva le impostazioni per attivare la nuova password principale</translation>
    </message>
    <message>
        <source>Internal error: could not save declaration sentence</source>
        <translation>Errore interno: impossibile salvare la frase di riconoscimento</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Errore interno: impossibile salvare le impostazioni</translation>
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
        <translation>Errore: impossibile creare la cartella dei dati</translation>
    </message>
    <message>
        <source>User data deleted after %1 failed attempts</source>
        <translation>Dati utente eliminati dopo %1 tentativi falliti</translation>
    </message>
    <message>
        <source>Error: wrong password
Only %1 attempts left before wiping all data!
Try again?</source>
        <translation>Errore: password errata
Solo %1 tentativi rimasti prima della cancellazione di tutti i dati!
Riprovare?</translation>
    </message>
    <message>
        <source>Error: wrong password. Try again?</source>
        <translation>Errore: password errata. Riprovare?</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Reimposta la password (e i dati)</translation>
    </message>
    <message>
        <source>By resetting your Master Password, you WILL LOSE ALL YOUR DATA!
Are you sure?</source>
        <translation>Reimpostando la password principale PERDERAI TUTTI I TUOI DATI!
Sei sicuro?</translation>
    </message>
    <message>
        <source>Master password and user data deleted</source>
        <translation>Password principale e dati utente eliminati</translation>
    </message>
</context>
<context>
    <name>SuggestPasswordDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Genera password</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Lunghezza della password:</translation>
    </message>
    <message>
        <source>Custom
(max. 64)</source>
        <translation>Personalizzata
(max. 64)</translation>
    </message>
    <message>
        <source>Character set:</source>
        <translation>Insieme di caratteri:</translation>
    </message>
    <message>
        <source>Symbols:</source>
        <translation>Simboli:</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Rigenera</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Internal error: can&apos;t find symbols field</source>
        <translation>Errore interno: impossibile trovare il campo dei simboli</translation>
    </message>
</context>
<context>
    <name>SyncAccountDialog</name>
    <message>
        <source>Sync account</source>
        <translation>Account di sincronizzazione</translation>
    </message>
    <message>
        <source>(a CA certificate is stored; choose a file to replace it)</source>
        <translation>(è memorizzato un certificato della CA; scegli un file per sostituirlo)</translation>
    </message>
    <message>
        <source>(none: the system&apos;s certificate authorities)</source>
        <translation>(nessuno: le autorità di certificazione del sistema)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Server (https://HOST[:PORT])</source>
        <translation>Server (https://HOST[:PORTA])</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>File del certificato della CA</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificato della CA</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificati (*.pem *.crt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The server must be given as https://HOST or https://HOST:PORT</source>
        <translation>Il server va indicato come https://HOST o https://HOST:PORTA</translation>
    </message>
    <message>
        <source>Please insert the user name and the password of the sync account</source>
        <translation>Inserisci il nome utente e la password dell&apos;account di sincronizzazione</translation>
    </message>
    <message>
        <source>The file holds no PEM certificate</source>
        <translation>Il file non contiene alcun certificato PEM</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>Impossibile salvare le impostazioni: controlla l&apos;installazione</translation>
    </message>
</context>
<context>
    <name>SyncTransport</name>
    <message>
        <source>Internal error: can&apos;t open CA certificate</source>
        <translation>Errore interno: impossibile aprire il certificato della CA</translation>
    </message>
    <message>
        <source>Sync error: no reply from server</source>
        <translation>Errore di sincronizzazione: nessuna risposta dal server</translation>
    </message>
    <message>
        <source>Sync error: </source>
        <translation>Errore di sincronizzazione: </translation>
    </message>
    <message>
        <source> after step </source>
        <translation> dopo il passo </translation>
    </message>
    <message>
        <source>Network error </source>
        <translation>Errore di rete </translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Errore SSL: </translation>
    </message>
</context>
<context>
    <name>TagsDialog</name>
    <message>
        <source>Select tags</source>
        <translation>Seleziona i tag</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UnlockPolicy</name>
    <message>
        <source>there is no vault in this folder</source>
        <translation>in questa cartella non c&apos;è alcuna cassaforte</translation>
    </message>
    <message>
        <source>the key files of this vault are damaged</source>
        <translation>i file delle chiavi di questa cassaforte sono danneggiati</translation>
    </message>
    <message>
        <source>this attempt cannot be recorded: the vault folder is not writable</source>
        <translation>questo tentativo non può essere registrato: la cartella della cassaforte non è scrivibile</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la cassaforte è in uso da %1</translation>
    </message>
</context>
<context>
    <name>VaultSync</name>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Errore interno: impossibile salvare le schede dopo la sincronizzazione/il backup</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Errore interno nel salvataggio degli oggetti crittografici</translation>
    </message>
</context>
<context>
    <name>WindowSync</name>
    <message>
        <source>No sync account yet: set the server, user name and password under File &gt; Sync account</source>
        <translation>Nessun account di sincronizzazione: imposta server, nome utente e password in File &gt; Account di sincronizzazione</translation>
    </message>
    <message>
        <source>The sync account is not usable: set it again under File &gt; Sync account</source>
        <translation>L&apos;account di sincronizzazione non è utilizzabile: impostalo di nuovo in File &gt; Account di sincronizzazione</translation>
    </message>
    <message>
        <source>Internal error: unable to read the cards for sync/backup</source>
        <translation>Errore interno: impossibile leggere le schede per la sincronizzazione/il backup</translation>
    </message>
    <message>
        <source>Sync running...</source>
        <translation>Sincronizzazione in corso...</translation>
    </message>
    <message>
        <source>Error during last sync</source>
        <translation>Errore durante l&apos;ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Error in sync/backup. Code = </source>
        <translation>Errore nella sincronizzazione/nel backup. Codice = </translation>
    </message>
    <message>
        <source> , message = </source>
        <translation> , messaggio = </translation>
    </message>
    <message>
        <source> Please retry later</source>
        <translation> Riprova più tardi</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Errore interno nel salvataggio degli oggetti crittografici</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>Impossibile salvare le impostazioni: controlla l&apos;installazione</translation>
    </message>
    <message>
        <source>New keys received: syncing again</source>
        <translation>Nuove chiavi ricevute: nuova sincronizzazione</translation>
    </message>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Errore interno: impossibile salvare le schede dopo la sincronizzazione/il backup</translation>
    </message>
    <message>
        <source>Last backup: </source>
        <translation>Ultimo backup: </translation>
    </message>
    <message>
        <source>Sync partly done (time-out): run it again to finish</source>
        <translation>Sincronizzazione parziale (tempo scaduto): eseguila di nuovo per completarla</translation>
    </message>
    <message>
        <source>Sync completed
New last sync timestamp = </source>
        <translation>Sincronizzazione completata
Nuovo orario dell&apos;ultima sincronizzazione = </translation>
    </message>
</context>
</TS>
