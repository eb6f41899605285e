<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About KIVO</source>
        <translation>À propos de KIVO</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Your personal vault for passwords, cards and one-time passwords.</source>
        <translation>Votre coffre-fort personnel pour les mots de passe, les cartes et les mots de passe à usage unique.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>OpenSSL notice</source>
        <translation>Mention OpenSSL</translation>
    </message>
</context>
<context>
    <name>AccessibleFields</name>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
</context>
<context>
    <name>CardCategory</name>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Connexion web</translation>
    </message>
    <message>
        <source>eMail login</source>
        <translation>Connexion e-mail</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Compte bancaire</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Connexion sécurisée (OTP)</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passeport</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Frequent Flyer</source>
        <translation>Programme de fidélité aérien</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Membership</source>
        <translation>Carte de membre</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portail</translation>
    </message>
    <message>
        <source>SmartCard</source>
        <translation>Carte à puce</translation>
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
        <translation>Erreur interne&#xa0;: fiche NULL transmise à viewEditCard</translation>
    </message>
    <message>
        <source>No card selected.
Choose a category on the left, then &quot;New Card&quot; to add one.</source>
        <translation>Aucune fiche sélectionnée.
Choisissez une catégorie à gauche, puis «&#xa0;Nouvelle fiche&#xa0;» pour en ajouter une.</translation>
    </message>
    <message>
        <source>Internal error: NULL card in fillCardFromGUI</source>
        <translation>Erreur interne&#xa0;: fiche NULL dans fillCardFromGUI</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find CardName field)</source>
        <translation>Erreur interne (champ CardName introuvable)</translation>
    </message>
    <message>
        <source>You must assign a card description before saving</source>
        <translation>Vous devez donner une description à la fiche avant de l&apos;enregistrer</translation>
    </message>
    <message>
        <source>Description already assigned to another card of the same type</source>
        <translation>Description déjà attribuée à une autre fiche du même type</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find Tags field)</source>
        <translation>Erreur interne (champ Étiquettes introuvable)</translation>
    </message>
    <message>
        <source>Internal error: %1 field widgets for %2 fields</source>
        <translation>Erreur interne&#xa0;: %1 widgets de champ pour %2 champs</translation>
    </message>
    <message>
        <source>Internal error: no field found!</source>
        <translation>Erreur interne&#xa0;: aucun champ trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Internal error: mpTempCard is NULL in fillTempCard</source>
        <translation>Erreur interne&#xa0;: mpTempCard est NULL dans fillTempCard</translation>
    </message>
    <message>
        <source>Internal error from fillCardFromGUI</source>
        <translation>Erreur interne provenant de fillCardFromGUI</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Supprimer la fiche</translation>
    </message>
    <message>
        <source>Delete the card &quot;%1&quot;?</source>
        <translation>Supprimer la fiche «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete field</source>
        <translation>Supprimer le champ</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Change icon</source>
        <translation>Changer l&apos;icône</translation>
    </message>
    <message>
        <source>Please insert a Card name</source>
        <translation>Veuillez saisir un nom de fiche</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>Add your tags here (alphanumerical chars only)
Valid separators: comma, semicolon</source>
        <translation>Ajoutez vos étiquettes ici (caractères alphanumériques uniquement)
Séparateurs valides&#xa0;: virgule, point-virgule</translation>
    </message>
    <message>
        <source>Add existing tags</source>
        <translation>Ajouter des étiquettes existantes</translation>
    </message>
    <message>
        <source>Error: existing date not valid: it is kept unless you choose a date</source>
        <translation>Erreur&#xa0;: la date existante n&apos;est pas valide&#xa0;: elle est conservée tant que vous ne choisissez pas de date</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Generate shared key</source>
        <translation>Générer une clé partagée</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Générer un mot de passe</translation>
    </message>
    <message>
        <source>This card has no fields yet: use &quot;Add Field&quot;.</source>
        <translation>Cette fiche n&apos;a pas encore de champs&#xa0;: utilisez «&#xa0;Ajouter un champ&#xa0;».</translation>
    </message>
    <message>
        <source>This card has no fields.</source>
        <translation>Cette fiche n&apos;a aucun champ.</translation>
    </message>
    <message>
        <source>Last update </source>
        <translation>Dernière mise à jour </translation>
    </message>
    <message>
        <source>Hide/Reveal masked fields</source>
        <translation>Masquer/afficher les champs masqués</translation>
    </message>
    <message>
        <source>Unmask data</source>
        <translation>Afficher les données</translation>
    </message>
    <message>
        <source>Mask data</source>
        <translation>Masquer les données</translation>
    </message>
    <message>
        <source>Modify card</source>
        <translation>Modifier la fiche</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>Éditer la fiche</translation>
    </message>
    <message>
        <source>Add field</source>
        <translation>Ajouter un champ</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Ajouter un champ</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard changes (do not save)</source>
        <translation>Abandonner les modifications (ne pas enregistrer)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Save updated card</source>
        <translation>Enregistrer la fiche mise à jour</translation>
    </message>
    <message>
        <source>Internal error: Mask/Unmask button not found</source>
        <translation>Erreur interne&#xa0;: bouton Masquer/Afficher introuvable</translation>
    </message>
    <message>
        <source>Internal error looking for maskable field</source>
        <translation>Erreur interne lors de la recherche du champ masquable</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Cette fonction n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>Overwrite shared key</source>
        <translation>Remplacer la clé partagée</translation>
    </message>
    <message>
        <source>Overwrite existing shared key?</source>
        <translation>Remplacer la clé partagée existante&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite password</source>
        <translation>Remplacer le mot de passe</translation>
    </message>
    <message>
        <source>Overwrite existing password?</source>
        <translation>Remplacer le mot de passe existant&#xa0;?</translation>
    </message>
    <message>
        <source>Internal error: unable to find email field</source>
        <translation>Erreur interne&#xa0;: champ e-mail introuvable</translation>
    </message>
    <message>
        <source>Internal error: unable to find IBAN field</source>
        <translation>Erreur interne&#xa0;: champ IBAN introuvable</translation>
    </message>
    <message>
        <source>Internal error: unable to find URL field</source>
        <translation>Erreur interne&#xa0;: champ URL introuvable</translation>
    </message>
    <message>
        <source>Warning: email is not valid</source>
        <translation>Attention&#xa0;: l&apos;adresse e-mail n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Warning: IBAN is not valid</source>
        <translation>Attention&#xa0;: l&apos;IBAN n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Warning: URL is not valid</source>
        <translation>Attention&#xa0;: l&apos;URL n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Card description is too long</source>
        <translation>La description de la fiche est trop longue</translation>
    </message>
    <message>
        <source>Non-alphanumeric chars not allowed</source>
        <translation>Caractères non alphanumériques interdits</translation>
    </message>
    <message>
        <source>Reserved Card</source>
        <translation>Fiche réservée</translation>
    </message>
    <message>
        <source>Web Login Card</source>
        <translation>Fiche de connexion web</translation>
    </message>
    <message>
        <source>eMail Login Card</source>
        <translation>Fiche de connexion e-mail</translation>
    </message>
    <message>
        <source>Credit Card Data</source>
        <translation>Données de carte de crédit</translation>
    </message>
    <message>
        <source>Bank Account Data</source>
        <translation>Données de compte bancaire</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Connexion sécurisée (OTP)</translation>
    </message>
    <message>
        <source>Annotation Card</source>
        <translation>Fiche d&apos;annotation</translation>
    </message>
    <message>
        <source>Device Data</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passeport</translation>
    </message>
    <message>
        <source>Vehicle Data</source>
        <translation>Données du véhicule</translation>
    </message>
    <message>
        <source>Frequent Flyer Card</source>
        <translation>Fiche de programme de fidélité aérien</translation>
    </message>
    <message>
        <source>Blank Card</source>
        <translation>Fiche vierge</translation>
    </message>
    <message>
        <source>Membership Card</source>
        <translation>Carte de membre</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portail</translation>
    </message>
    <message>
        <source>Smart Card</source>
        <translation>Carte à puce</translation>
    </message>
    <message>
        <source>Bitcoin card</source>
        <translation>Fiche Bitcoin</translation>
    </message>
    <message>
        <source>AdES card</source>
        <translation>Fiche AdES</translation>
    </message>
    <message>
        <source>Chooses the picture the card is listed with</source>
        <translation>Choisit l&apos;image sous laquelle la fiche est listée</translation>
    </message>
    <message>
        <source>Card description</source>
        <translation>Description de la fiche</translation>
    </message>
    <message>
        <source>The name the card is listed under</source>
        <translation>Le nom sous lequel la fiche est listée</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Words that group cards, separated by commas</source>
        <translation>Mots qui regroupent les fiches, séparés par des virgules</translation>
    </message>
    <message>
        <source>Picks tags already used by other cards</source>
        <translation>Choisit des étiquettes déjà utilisées par d&apos;autres fiches</translation>
    </message>
    <message>
        <source>Secret: typed behind dots, the eye shows it</source>
        <translation>Secret&#xa0;: saisi derrière des points, l&apos;œil l&apos;affiche</translation>
    </message>
    <message>
        <source>Secret: masked until &quot;Unmask data&quot;</source>
        <translation>Secret&#xa0;: masqué jusqu&apos;à «&#xa0;Afficher les données&#xa0;»</translation>
    </message>
    <message>
        <source>Field of the card</source>
        <translation>Champ de la fiche</translation>
    </message>
    <message>
        <source>Label of field %1</source>
        <translation>Libellé du champ %1</translation>
    </message>
    <message>
        <source>The name shown before the field</source>
        <translation>Le nom affiché devant le champ</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Replaces the field with a new random one</source>
        <translation>Remplace le champ par une nouvelle valeur aléatoire</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>the vault is in use by %1</source>
        <translation>le coffre-fort est utilisé par %1</translation>
    </message>
    <message>
        <source>Invalid card id</source>
        <translation>Identifiant de fiche non valide</translation>
    </message>
    <message>
        <source>Encryption failed</source>
        <translation>Échec du chiffrement</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Changing Master Password</source>
        <translation>Changement du mot de passe maître</translation>
    </message>
    <message>
        <source>Current Master Password:</source>
        <translation>Mot de passe maître actuel&#xa0;:</translation>
    </message>
    <message>
        <source>New Master Password:</source>
        <translation>Nouveau mot de passe maître&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat new password:</source>
        <translation>Répétez le nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Internal error retrieving crypto objects</source>
        <translation>Erreur interne lors de la récupération des objets cryptographiques</translation>
    </message>
    <message>
        <source>Wrong Master Password</source>
        <translation>Mot de passe maître erroné</translation>
    </message>
    <message>
        <source>Internal error during password verification</source>
        <translation>Erreur interne lors de la vérification du mot de passe</translation>
    </message>
    <message>
        <source>Internal error updating crypto objects: Master Password not modified</source>
        <translation>Erreur interne lors de la mise à jour des objets cryptographiques&#xa0;: mot de passe maître non modifié</translation>
    </message>
</context>
<context>
    <name>ChooseKeyDialog</name>
    <message>
        <source>Select encryption key</source>
        <translation>Choisir la clé de chiffrement</translation>
    </message>
    <message>
        <source>Select decryption key</source>
        <translation>Choisir la clé de déchiffrement</translation>
    </message>
    <message>
        <source>Enter encryption key</source>
        <translation>Saisir la clé de chiffrement</translation>
    </message>
    <message>
        <source>Enter decryption key</source>
        <translation>Saisir la clé de déchiffrement</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>Ou choisissez-en une parmi les fiches existantes</translation>
    </message>
    <message>
        <source>Do not encrypt</source>
        <translation>Ne pas chiffrer</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>Aucune clé saisie&#xa0;: impossible de continuer</translation>
    </message>
</context>
<context>
    <name>ClipMessage</name>
    <message>
        <source>Empty or non-textual content: cannot decrypt</source>
        <translation>Contenu vide ou non textuel&#xa0;: déchiffrement impossible</translation>
    </message>
    <message>
        <source>The clipboard does not contain a valid KVO encoded message</source>
        <translation>Le presse-papiers ne contient pas de message chiffré KVO valide</translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Échec du chiffrement</translation>
    </message>
    <message>
        <source>Unsuccessful decryption</source>
        <translation>Échec du déchiffrement</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Encrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Le contenu chiffré a été copié dans le presse-papiers&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Decrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Le contenu déchiffré a été copié dans le presse-papiers&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ClipboardCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Chiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Déchiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Contenu du presse-papiers à chiffrer (modifiable)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Contenu du presse-papiers à déchiffrer (modifiable)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Clé de chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Clé de déchiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>Ou choisissez-en une parmi les fiches existantes</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Erreur interne&#xa0;: élément du formulaire introuvable</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Contenu vide&#xa0;: impossible de continuer</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>Aucune clé saisie&#xa0;: impossible de continuer</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>No cards to export</source>
        <translation>Aucune fiche à exporter</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Erreur interne avec la clé de stockage</translation>
    </message>
    <message>
        <source>Choose destination file</source>
        <translation>Choisir le fichier de destination</translation>
    </message>
    <message>
        <source>Encrypted CSV Files (*.csv.enc)</source>
        <translation>Fichiers CSV chiffrés (*.csv.enc)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>No output file specified: cards not exported</source>
        <translation>Aucun fichier de destination indiqué&#xa0;: fiches non exportées</translation>
    </message>
    <message>
        <source> cards exported to </source>
        <translation> fiches exportées vers </translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Échec du chiffrement</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Erreur d&apos;écriture du fichier</translation>
    </message>
    <message>
        <source>Internal error </source>
        <translation>Erreur interne </translation>
    </message>
    <message>
        <source> while exporting to CSV</source>
        <translation> lors de l&apos;export en CSV</translation>
    </message>
    <message>
        <source>Choose source CSV</source>
        <translation>Choisir le CSV source</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.csv.enc *.txt)</source>
        <translation>Fichiers CSV (*.csv *.csv.enc *.txt)</translation>
    </message>
    <message>
        <source>No input file specified: cards not imported</source>
        <translation>Aucun fichier source indiqué&#xa0;: fiches non importées</translation>
    </message>
    <message>
        <source>Unable to open CSV file </source>
        <translation>Impossible d&apos;ouvrir le fichier CSV </translation>
    </message>
    <message>
        <source>No decryption key provided: cannot decode encrypted CSV</source>
        <translation>Aucune clé de déchiffrement fournie&#xa0;: impossible de décoder le CSV chiffré</translation>
    </message>
    <message>
        <source>Card already exists. Rename, or cancel to skip import</source>
        <translation>La fiche existe déjà. Renommez-la, ou annulez pour ne pas l&apos;importer</translation>
    </message>
    <message>
        <source>New card description:						</source>
        <translation>Nouvelle description de la fiche&#xa0;:						</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Ignorer la fiche</translation>
    </message>
    <message>
        <source> cards imported from CSV</source>
        <translation> fiches importées depuis le CSV</translation>
    </message>
    <message>
        <source>CSV file too short. Check source format</source>
        <translation>Fichier CSV trop court. Vérifiez le format source</translation>
    </message>
    <message>
        <source>Invalid CSV header. Check source format</source>
        <translation>En-tête CSV non valide. Vérifiez le format source</translation>
    </message>
    <message>
        <source>Wrong field count. Check source format</source>
        <translation>Nombre de champs erroné. Vérifiez le format source</translation>
    </message>
    <message>
        <source>Wrong card count. Check source format</source>
        <translation>Nombre de fiches erroné. Vérifiez le format source</translation>
    </message>
    <message>
        <source>Unsuccessful CSV decryption (wrong key?)</source>
        <translation>Échec du déchiffrement du CSV (clé erronée&#xa0;?)</translation>
    </message>
    <message>
        <source>Error parsing card no.</source>
        <translation>Erreur de lecture de la fiche num.</translation>
    </message>
    <message>
        <source>: please check CSV content</source>
        <translation>&#xa0;: veuillez vérifier le contenu du CSV</translation>
    </message>
    <message>
        <source> while importing from CSV file </source>
        <translation> lors de l&apos;import du fichier CSV </translation>
    </message>
</context>
<context>
    <name>DecryptResultDialog</name>
    <message>
        <source>Decrypted message</source>
        <translation>Message déchiffré</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>Add new field</source>
        <translation>Ajouter un nouveau champ</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation>Type de champ</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FieldTemplate</name>
    <message>
        <source>UserName</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>Titulaire</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Service client</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Cryptogramme</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Numéro de carte</translation>
    </message>
    <message>
        <source>Card Num</source>
        <translation>N° de carte</translation>
    </message>
    <message>
        <source>Full IBAN</source>
        <translation>IBAN complet</translation>
    </message>
    <message>
        <source>BIC/SWIFT</source>
        <translation>BIC/SWIFT</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone Support</source>
        <translation>Assistance téléphonique</translation>
    </message>
    <message>
        <source>Web Support</source>
        <translation>Assistance en ligne</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>Seller</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Date de délivrance</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Birth Place</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Citizenship</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Plate Number</source>
        <translation>Numéro d&apos;immatriculation</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>Numéro de série du véhicule</translation>
    </message>
    <message>
        <source>PUK</source>
        <translation>Code PUK</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <translation>Clé partagée</translation>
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
        <translation>Première utilisation</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Your data will be protected by a Master Password. Please choose a strong one, at least 10 chars long, and keep it safe: it cannot be recovered. &lt;a href=&quot;%1&quot;&gt;Read more&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Bienvenue dans KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Vos données seront protégées par un mot de passe maître. Choisissez-en un robuste, d&apos;au moins 10 caractères, et conservez-le précieusement&#xa0;: il ne peut pas être récupéré. &lt;a href=&quot;%1&quot;&gt;En savoir plus&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Mot de passe maître&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat password:</source>
        <translation>Répétez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Internal error generating crypto objects</source>
        <translation>Erreur interne lors de la génération des objets cryptographiques</translation>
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
        <translation>Première utilisation</translation>
    </message>
    <message>
        <source>Move the mouse with (left) button pressed</source>
        <translation>Déplacez la souris en maintenant le bouton (gauche) enfoncé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please move the mouse inside the box for a while, while pressing the button: this will help securing your data&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Déplacez la souris dans le cadre pendant un moment, en maintenant le bouton enfoncé&#xa0;: cela aide à sécuriser vos données&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please keep moving the mouse a bit more, keeping the button pressed&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Continuez à déplacer la souris encore un peu, en maintenant le bouton enfoncé&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Enough data collected, thank you</source>
        <translation>Suffisamment de données recueillies, merci</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>le coffre-fort est utilisé par %1</translation>
    </message>
</context>
<context>
    <name>IconDialog</name>
    <message>
        <source>Select icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Internal error: unable to find default icon</source>
        <translation>Erreur interne&#xa0;: icône par défaut introuvable</translation>
    </message>
</context>
<context>
    <name>InsertPasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Please insert your Master Password:</source>
        <translation>Veuillez saisir votre mot de passe maître&#xa0;:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Master Password required</source>
        <translation>Mot de passe maître requis</translation>
    </message>
    <message>
        <source>Internal error (password field not found</source>
        <translation>Erreur interne (champ du mot de passe introuvable</translation>
    </message>
    <message>
        <source>Please insert the Master Password</source>
        <translation>Veuillez saisir le mot de passe maître</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe erroné</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Internal error: no key label</source>
        <translation>Erreur interne&#xa0;: aucune étiquette de clé</translation>
    </message>
    <message>
        <source>Internal error: no key box</source>
        <translation>Erreur interne&#xa0;: aucune zone de clé</translation>
    </message>
    <message>
        <source>Internal error: missing button</source>
        <translation>Erreur interne&#xa0;: bouton manquant</translation>
    </message>
    <message>
        <source>Internal error: missing layout</source>
        <translation>Erreur interne&#xa0;: disposition manquante</translation>
    </message>
    <message>
        <source>Select shared key field from cards:</source>
        <translation>Choisissez le champ de clé partagée parmi les fiches&#xa0;:</translation>
    </message>
    <message>
        <source>Internal error while retrieving card</source>
        <translation>Erreur interne lors de la récupération de la fiche</translation>
    </message>
    <message>
        <source>Internal error: no key in selected Card</source>
        <translation>Erreur interne&#xa0;: aucune clé dans la fiche choisie</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Internal error: not a shared key field</source>
        <translation>Erreur interne&#xa0;: ce n&apos;est pas un champ de clé partagée</translation>
    </message>
    <message>
        <source>Internal error: selected field does not contain a key</source>
        <translation>Erreur interne&#xa0;: le champ choisi ne contient pas de clé</translation>
    </message>
    <message>
        <source>No key selected: unable to proceed</source>
        <translation>Aucune clé choisie&#xa0;: impossible de continuer</translation>
    </message>
    <message>
        <source>Internal error: key box not found</source>
        <translation>Erreur interne&#xa0;: zone de clé introuvable</translation>
    </message>
</context>
<context>
    <name>KeyFiles</name>
    <message>
        <source>Internal error loading cryptographic objects</source>
        <translation>Erreur interne lors du chargement des objets cryptographiques</translation>
    </message>
    <message>
        <source>Internal error: an earlier change of the key files cannot be finished</source>
        <translation>Erreur interne&#xa0;: une modification antérieure des fichiers de clés ne peut pas être terminée</translation>
    </message>
    <message>
        <source>Internal error writing DBK</source>
        <translation>Erreur interne lors de l&apos;écriture de DBK</translation>
    </message>
    <message>
        <source>Internal error writing VK</source>
        <translation>Erreur interne lors de l&apos;écriture de VK</translation>
    </message>
    <message>
        <source>Internal error writing RS&apos;</source>
        <translation>Erreur interne lors de l&apos;écriture de RS&apos;</translation>
    </message>
    <message>
        <source>Internal error writing the key files</source>
        <translation>Erreur interne lors de l&apos;écriture des fichiers de clés</translation>
    </message>
    <message>
        <source>Internal error switching the key files; the change is finished when the vault is next opened</source>
        <translation>Erreur interne lors du remplacement des fichiers de clés&#xa0;; la modification sera terminée à la prochaine ouverture du coffre-fort</translation>
    </message>
    <message>
        <source>Internal error writing the card files</source>
        <translation>Erreur interne lors de l&apos;écriture des fichiers des fiches</translation>
    </message>
    <message>
        <source>Internal error switching the card files; the change is finished when the vault is next opened</source>
        <translation>Erreur interne lors du remplacement des fichiers des fiches&#xa0;; la modification sera terminée à la prochaine ouverture du coffre-fort</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>License Rules</source>
        <translation>Conditions de licence</translation>
    </message>
    <message>
        <source>The licence text is not available.</source>
        <translation>Le texte de la licence n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>LogDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>KIVO Sync log</source>
        <translation>Journal de synchronisation KIVO</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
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
        <translation> connexion</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please insert your Master Password to unlock your data.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Bienvenue dans KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Veuillez saisir votre mot de passe maître pour déverrouiller vos données.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Mot de passe maître&#xa0;:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Afficher l&apos;indice</translation>
    </message>
    <message>
        <source>Password hint</source>
        <translation>Indice du mot de passe</translation>
    </message>
    <message>
        <source>Clipboard tools (no login needed)</source>
        <translation>Outils du presse-papiers (sans connexion)</translation>
    </message>
    <message>
        <source>Quick encrypt</source>
        <translation>Chiffrement rapide</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Chiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Quick decrypt</source>
        <translation>Déchiffrement rapide</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Déchiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Réinitialiser le mot de passe (et les données)</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mot de passe maître</translation>
    </message>
    <message>
        <source>The password that unlocks your cards</source>
        <translation>Le mot de passe qui déverrouille vos fiches</translation>
    </message>
    <message>
        <source>Shows the typed password in clear</source>
        <translation>Affiche en clair le mot de passe saisi</translation>
    </message>
    <message>
        <source>Shows the hint saved with your password</source>
        <translation>Affiche l&apos;indice enregistré avec votre mot de passe</translation>
    </message>
    <message>
        <source>The hint saved with your password</source>
        <translation>L&apos;indice enregistré avec votre mot de passe</translation>
    </message>
    <message>
        <source>Unlocks the cards with this password</source>
        <translation>Déverrouille les fiches avec ce mot de passe</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Ferme le programme</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Internal error reading cryptographic objects:
Master Password not changed</source>
        <translation>Erreur interne lors de la lecture des objets cryptographiques&#xa0;:
mot de passe maître non modifié</translation>
    </message>
    <message>
        <source>Internal error generating cryptographic objects:
Master Password not changed</source>
        <translation>Erreur interne lors de la génération des objets cryptographiques&#xa0;:
mot de passe maître non modifié</translation>
    </message>
    <message>
        <source>Internal saving cryptographic objects:
Master Password not changed</source>
        <translation>Erreur interne lors de l&apos;enregistrement des objets cryptographiques&#xa0;:
mot de passe maître non modifié</translation>
    </message>
    <message>
        <source>No corresponding card. Please re-check authentication code</source>
        <translation>Aucune fiche correspondante. Veuillez vérifier le code d&apos;authentification</translation>
    </message>
    <message>
        <source>Internal error reading Challenge message. Please check message</source>
        <translation>Erreur interne lors de la lecture du message de défi. Veuillez vérifier le message</translation>
    </message>
    <message>
        <source>Empty message: nothing to show</source>
        <translation>Message vide&#xa0;: rien à afficher</translation>
    </message>
    <message>
        <source>No matching card for this Challenge Message</source>
        <translation>Aucune fiche ne correspond à ce message de défi</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>Authentificateur OTP&#xa0;: format de Key URI incorrect</translation>
    </message>
    <message>
        <source>Internal error: could not write UserID</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;écrire l&apos;identifiant</translation>
    </message>
    <message>
        <source>Insert in the appropriate form:</source>
        <translation>Saisissez dans le formulaire approprié&#xa0;:</translation>
    </message>
    <message>
        <source>UserID:</source>
        <translation>Identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>One-time password:</source>
        <translation>Mot de passe à usage unique&#xa0;:</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Erreur interne lors de l&apos;enregistrement des objets cryptographiques</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Erreur interne avec la clé de stockage</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Mot de passe faible</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Last sync: never</source>
        <translation>Dernière synchronisation&#xa0;: jamais</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Dernière synchronisation&#xa0;: </translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Cette fonction n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>Changes need restarting</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Application needs to be restarted for changes to take effect. Restart?</source>
        <translation>L&apos;application doit redémarrer pour que les modifications prennent effet. Redémarrer&#xa0;?</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>(no description)</source>
        <translation>(aucune description)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was not saved when the window locked. Open it again?</source>
        <translation>La fiche «&#xa0;%1&#xa0;» n&apos;était pas enregistrée lors du verrouillage de la fenêtre. La rouvrir&#xa0;?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>English language</source>
        <translation>Langue anglaise</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Italian language</source>
        <translation>Langue italienne</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French language</source>
        <translation>Langue française</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Spanish language</source>
        <translation>Langue espagnole</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>German language</source>
        <translation>Langue allemande</translation>
    </message>
    <message>
        <source>Internal error: could not save card</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;enregistrer la fiche</translation>
    </message>
    <message>
        <source>Unable to delete card </source>
        <translation>Impossible de supprimer la fiche </translation>
    </message>
    <message>
        <source>Internal error %1 from manageCard</source>
        <translation>Erreur interne %1 provenant de manageCard</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Erreur interne&#xa0;: impossible de mettre à jour le compteur OTP</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importer des fiches</translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Exporter des fiches</translation>
    </message>
    <message>
        <source>Read SQCode textual content</source>
        <translation>Lire le contenu textuel d&apos;un SQCode</translation>
    </message>
    <message>
        <source>Synchronize with the KIVO server</source>
        <translation>Synchroniser avec le serveur KIVO</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Chiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Déchiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Settings/Preferences</source>
        <translation>Paramètres/Préférences</translation>
    </message>
    <message>
        <source>KIVO News</source>
        <translation>Actualités KIVO</translation>
    </message>
    <message>
        <source>Full-text real time search</source>
        <translation>Recherche plein texte en temps réel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>Lock: the master password opens the cards again</source>
        <translation>Verrouiller&#xa0;: le mot de passe maître rouvre les fiches</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close and Exit</source>
        <translation>Fermer et quitter</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>About KIVO</source>
        <translation>À propos de KIVO</translation>
    </message>
    <message>
        <source>Internal error: could not find card type</source>
        <translation>Erreur interne&#xa0;: type de fiche introuvable</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Toutes les fiches</translation>
    </message>
    <message>
        <source>All tags</source>
        <translation>Toutes les étiquettes</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nouvelle fiche</translation>
    </message>
    <message>
        <source>Create a new card of this category</source>
        <translation>Créer une nouvelle fiche de cette catégorie</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Dernière mise à jour&#xa0;: </translation>
    </message>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Aucune fiche ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Save card?</source>
        <translation>Enregistrer la fiche&#xa0;?</translation>
    </message>
    <message>
        <source>Card saved</source>
        <translation>Fiche enregistrée</translation>
    </message>
    <message>
        <source>Internal error (left tabs)</source>
        <translation>Erreur interne (onglets de gauche)</translation>
    </message>
    <message>
        <source>Select a category first</source>
        <translation>Choisissez d&apos;abord une catégorie</translation>
    </message>
    <message>
        <source>Internal error: NULL card</source>
        <translation>Erreur interne&#xa0;: fiche NULL</translation>
    </message>
    <message>
        <source>Internal error: not an OTP card</source>
        <translation>Erreur interne&#xa0;: ce n&apos;est pas une fiche OTP</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Erreur interne&#xa0;: données OTP non valides</translation>
    </message>
    <message>
        <source>The OTP counter must be between 0 and %1</source>
        <translation>Le compteur OTP doit être compris entre 0 et %1</translation>
    </message>
    <message>
        <source>Warning! Unable to validate local time</source>
        <translation>Attention&#xa0;! Impossible de valider l&apos;heure locale</translation>
    </message>
    <message>
        <source>More than 7 days passed since last working connection to online time server

Local time accuracy is not confirmed, which could potentially result in wrong time-based passwords:
generate anyway?</source>
        <translation>Plus de 7 jours se sont écoulés depuis la dernière connexion réussie au serveur de temps

La précision de l&apos;heure locale n&apos;est pas confirmée, ce qui pourrait produire des mots de passe temporels erronés&#xa0;:
générer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>OTP auth card already exists</source>
        <translation>La fiche d&apos;authentification OTP existe déjà</translation>
    </message>
    <message>
        <source>You may overwrite it, create a similar one, or just use the existing one to generate a new OTP</source>
        <translation>Vous pouvez la remplacer, en créer une semblable, ou simplement utiliser celle qui existe pour générer un nouvel OTP</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Create another</source>
        <translation>En créer une autre</translation>
    </message>
    <message>
        <source>OTP from existing</source>
        <translation>OTP depuis l&apos;existante</translation>
    </message>
    <message>
        <source>Master password changed, but the key files are switched only when the vault is next opened</source>
        <translation>Mot de passe maître changé, mais les fichiers de clés ne seront remplacés qu&apos;à la prochaine ouverture du coffre-fort</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your master password is weak: it could be guessed in a short time.&lt;/p&gt;&lt;FONT SIZE=+1&gt;We recommend to change your password (in Settings)&lt;/FONT&gt;&lt;p&gt;Open the settings now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Votre mot de passe maître est faible&#xa0;: il pourrait être deviné en peu de temps.&lt;/p&gt;&lt;FONT SIZE=+1&gt;Nous vous conseillons de le changer (dans les Paramètres)&lt;/FONT&gt;&lt;p&gt;Ouvrir les paramètres maintenant&#xa0;?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Compte de synchronisation...</translation>
    </message>
    <message>
        <source>Sync log...</source>
        <translation>Journal de synchronisation...</translation>
    </message>
    <message>
        <source>KIVO Sync: Master Password needed</source>
        <translation>Synchronisation KIVO&#xa0;: mot de passe maître requis</translation>
    </message>
    <message>
        <source>Card lists</source>
        <translation>Listes des fiches</translation>
    </message>
    <message>
        <source>Lists the cards by category or by tag</source>
        <translation>Liste les fiches par catégorie ou par étiquette</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Choose a category to list its cards</source>
        <translation>Choisissez une catégorie pour lister ses fiches</translation>
    </message>
    <message>
        <source>Choose a tag to list its cards</source>
        <translation>Choisissez une étiquette pour lister ses fiches</translation>
    </message>
    <message>
        <source>Choose a card to show it</source>
        <translation>Choisissez une fiche pour l&apos;afficher</translation>
    </message>
    <message>
        <source>Adds the cards of a CSV file</source>
        <translation>Ajoute les fiches d&apos;un fichier CSV</translation>
    </message>
    <message>
        <source>Writes the cards to a CSV file, encrypted if you wish</source>
        <translation>Écrit les fiches dans un fichier CSV, chiffré si vous le souhaitez</translation>
    </message>
    <message>
        <source>Reads an authentication, challenge or enrollment code</source>
        <translation>Lit un code d&apos;authentification, de défi ou d&apos;enrôlement</translation>
    </message>
    <message>
        <source>Exchanges the cards with your sync server</source>
        <translation>Échange les fiches avec votre serveur de synchronisation</translation>
    </message>
    <message>
        <source>Replaces the clipboard text with an encrypted message</source>
        <translation>Remplace le texte du presse-papiers par un message chiffré</translation>
    </message>
    <message>
        <source>Decrypts the message on the clipboard</source>
        <translation>Déchiffre le message du presse-papiers</translation>
    </message>
    <message>
        <source>Opens the settings</source>
        <translation>Ouvre les paramètres</translation>
    </message>
    <message>
        <source>Shows the latest news</source>
        <translation>Affiche les dernières actualités</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>KIVO web site</source>
        <translation>Site web de KIVO</translation>
    </message>
</context>
<context>
    <name>MigrationReader</name>
    <message>
        <source>Authenticator export: more than %1 accounts; nothing was imported</source>
        <translation>Export d&apos;authentificateur&#xa0;: plus de %1 comptes&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>Authenticator export: the code lists no accounts</source>
        <translation>Export d&apos;authentificateur&#xa0;: le code ne contient aucun compte</translation>
    </message>
    <message>
        <source>Authenticator export: the code is damaged or incomplete</source>
        <translation>Export d&apos;authentificateur&#xa0;: le code est endommagé ou incomplet</translation>
    </message>
</context>
<context>
    <name>NetSync</name>
    <message>
        <source>Sync error: internal error</source>
        <translation>Erreur de synchronisation&#xa0;: erreur interne</translation>
    </message>
    <message>
        <source>Sync server error (communication aborted)</source>
        <translation>Erreur du serveur de synchronisation (communication interrompue)</translation>
    </message>
    <message>
        <source>Server error (bad challenge)</source>
        <translation>Erreur du serveur (défi non valide)</translation>
    </message>
    <message>
        <source>Server error (no timestamp)</source>
        <translation>Erreur du serveur (aucun horodatage)</translation>
    </message>
    <message>
        <source>Sync error: device time is too much different from server time</source>
        <translation>Erreur de synchronisation&#xa0;: l&apos;heure de l&apos;appareil est trop différente de celle du serveur</translation>
    </message>
    <message>
        <source>Sync error: MP different between devices</source>
        <translation>Erreur de synchronisation&#xa0;: MP différent entre les appareils</translation>
    </message>
    <message>
        <source>Sync error: server error</source>
        <translation>Erreur de synchronisation&#xa0;: erreur du serveur</translation>
    </message>
    <message>
        <source>Sync error: user did not supply the Master Password</source>
        <translation>Erreur de synchronisation&#xa0;: l&apos;utilisateur n&apos;a pas fourni le mot de passe maître</translation>
    </message>
    <message>
        <source>Sync error: MP not supplied</source>
        <translation>Erreur de synchronisation&#xa0;: MP non fourni</translation>
    </message>
    <message>
        <source>Sync error: key error</source>
        <translation>Erreur de synchronisation&#xa0;: erreur de clé</translation>
    </message>
    <message>
        <source>STEP32 internal error (wrong Response)</source>
        <translation>Erreur interne STEP32 (réponse erronée)</translation>
    </message>
    <message>
        <source>Server error (wrong OPER)</source>
        <translation>Erreur du serveur (OPER erroné)</translation>
    </message>
    <message>
        <source>STEP31 internal error</source>
        <translation>Erreur interne STEP31</translation>
    </message>
    <message>
        <source>STEP42 internal error (wrong Response)</source>
        <translation>Erreur interne STEP42 (réponse erronée)</translation>
    </message>
    <message>
        <source>Server error (no card)</source>
        <translation>Erreur du serveur (aucune fiche)</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52a): </source>
        <translation>Synchronisation OK (sauf STEP52a)&#xa0;: </translation>
    </message>
    <message>
        <source> cards synced</source>
        <translation> fiches synchronisées</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52b): </source>
        <translation>Synchronisation OK (sauf STEP52b)&#xa0;: </translation>
    </message>
    <message>
        <source>Sync OK: </source>
        <translation>Synchronisation OK&#xa0;: </translation>
    </message>
    <message>
        <source>Sync timeout</source>
        <translation>Délai de synchronisation dépassé</translation>
    </message>
    <message>
        <source>Sync timeout. Partial sync: </source>
        <translation>Délai de synchronisation dépassé. Synchronisation partielle&#xa0;: </translation>
    </message>
    <message>
        <source>Sync timeout (st31). Partial sync completed: </source>
        <translation>Délai de synchronisation dépassé (st31). Synchronisation partielle terminée&#xa0;: </translation>
    </message>
    <message>
        <source>Sync timeout (st41)</source>
        <translation>Délai de synchronisation dépassé (st41)</translation>
    </message>
    <message>
        <source>Sync timeout st41). Partial sync completed: </source>
        <translation>Délai de synchronisation dépassé st41). Synchronisation partielle terminée&#xa0;: </translation>
    </message>
    <message>
        <source>Sync error from server: </source>
        <translation>Erreur de synchronisation venant du serveur&#xa0;: </translation>
    </message>
    <message>
        <source>Protocol error</source>
        <translation>Erreur de protocole</translation>
    </message>
    <message>
        <source>Server busy</source>
        <translation>Serveur occupé</translation>
    </message>
    <message>
        <source>User data have been deleted</source>
        <translation>Les données utilisateur ont été supprimées</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <source>Sync error: device time is too different from server time</source>
        <translation>Erreur de synchronisation&#xa0;: l&apos;heure de l&apos;appareil est trop différente de celle du serveur</translation>
    </message>
    <message>
        <source>Sync error: last sync date/time is wrong</source>
        <translation>Erreur de synchronisation&#xa0;: la date/heure de la dernière synchronisation est erronée</translation>
    </message>
    <message>
        <source>Sync error: bad card</source>
        <translation>Erreur de synchronisation&#xa0;: fiche non valide</translation>
    </message>
    <message>
        <source>Sync error: wrong number of cards</source>
        <translation>Erreur de synchronisation&#xa0;: nombre de fiches erroné</translation>
    </message>
    <message>
        <source>Sync error: wrong transaction ID</source>
        <translation>Erreur de synchronisation&#xa0;: identifiant de transaction erroné</translation>
    </message>
    <message>
        <source>Sync error: unsupported protocol. Please update the application</source>
        <translation>Erreur de synchronisation&#xa0;: protocole non pris en charge. Veuillez mettre à jour l&apos;application</translation>
    </message>
    <message>
        <source>Sync error: already connected. Please wait 30s before retrying</source>
        <translation>Erreur de synchronisation&#xa0;: déjà connecté. Veuillez patienter 30 s avant de réessayer</translation>
    </message>
    <message>
        <source>Sync error: wrong operation</source>
        <translation>Erreur de synchronisation&#xa0;: opération erronée</translation>
    </message>
    <message>
        <source>Sync error: bad sync user/password. Please check the user name and password of your sync account</source>
        <translation>Erreur de synchronisation&#xa0;: utilisateur/mot de passe de synchronisation erronés. Veuillez vérifier le nom d&apos;utilisateur et le mot de passe de votre compte de synchronisation</translation>
    </message>
    <message>
        <source>Sync error: missing parameter</source>
        <translation>Erreur de synchronisation&#xa0;: paramètre manquant</translation>
    </message>
    <message>
        <source>Sync error: wrong time</source>
        <translation>Erreur de synchronisation&#xa0;: heure erronée</translation>
    </message>
    <message>
        <source>Sync error: transaction error</source>
        <translation>Erreur de synchronisation&#xa0;: erreur de transaction</translation>
    </message>
    <message>
        <source>Bad application version</source>
        <translation>Version de l&apos;application non valide</translation>
    </message>
    <message>
        <source>Internal error: error code=</source>
        <translation>Erreur interne&#xa0;: code d&apos;erreur=</translation>
    </message>
    <message>
        <source>STEP32 error. Try updating the application to a newer version</source>
        <translation>Erreur STEP32. Essayez de mettre à jour l&apos;application vers une version plus récente</translation>
    </message>
    <message>
        <source>STEP32 internal error. Try updating the application to a newer version</source>
        <translation>Erreur interne STEP32. Essayez de mettre à jour l&apos;application vers une version plus récente</translation>
    </message>
    <message>
        <source>STEP 32 Server error (empty ack)</source>
        <translation>STEP 32 Erreur du serveur (accusé de réception vide)</translation>
    </message>
    <message>
        <source>STEP 32 Server error (unknown card: </source>
        <translation>STEP 32 Erreur du serveur (fiche inconnue&#xa0;: </translation>
    </message>
    <message>
        <source>STEP 32 Server error (malformed timestamp)</source>
        <translation>STEP 32 Erreur du serveur (horodatage mal formé)</translation>
    </message>
    <message>
        <source>Card error. Server error </source>
        <translation>Erreur de fiche. Erreur du serveur </translation>
    </message>
    <message>
        <source> on card </source>
        <translation> sur la fiche </translation>
    </message>
    <message>
        <source>Unmanaged card error. Server error </source>
        <translation>Erreur de fiche non gérée. Erreur du serveur </translation>
    </message>
    <message>
        <source>STEP 32 Server error (wrong status)</source>
        <translation>STEP 32 Erreur du serveur (état erroné)</translation>
    </message>
    <message>
        <source>Server error (bad card id)</source>
        <translation>Erreur du serveur (identifiant de fiche non valide)</translation>
    </message>
</context>
<context>
    <name>NewsController</name>
    <message>
        <source>Internal error: Toolbar not found</source>
        <translation>Erreur interne&#xa0;: barre d&apos;outils introuvable</translation>
    </message>
    <message>
        <source>Internal error: News button not found</source>
        <translation>Erreur interne&#xa0;: bouton des actualités introuvable</translation>
    </message>
</context>
<context>
    <name>NewsDialog</name>
    <message>
        <source>KIVO News</source>
        <translation>Actualités KIVO</translation>
    </message>
</context>
<context>
    <name>NewsDownloader</name>
    <message>
        <source>Network error: </source>
        <translation>Erreur réseau&#xa0;: </translation>
    </message>
    <message>
        <source>Zero-length news file</source>
        <translation>Fichier d&apos;actualités vide</translation>
    </message>
    <message>
        <source>Unable to write news file</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;actualités</translation>
    </message>
</context>
<context>
    <name>OTPResponseDialog</name>
    <message>
        <source>Authorization request from: </source>
        <translation>Demande d&apos;autorisation de&#xa0;: </translation>
    </message>
    <message>
        <source> for user </source>
        <translation> pour l&apos;utilisateur </translation>
    </message>
    <message>
        <source>Internal error: invalid field</source>
        <translation>Erreur interne&#xa0;: champ non valide</translation>
    </message>
    <message>
        <source>Response: </source>
        <translation>Réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: invalid input field</source>
        <translation>Erreur interne&#xa0;: champ de saisie non valide</translation>
    </message>
    <message>
        <source>User input required: </source>
        <translation>Saisie de l&apos;utilisateur requise&#xa0;: </translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Erreur interne&#xa0;: la fiche n&apos;est pas de type OTP</translation>
    </message>
    <message>
        <source>Internal error: OTP response field not found</source>
        <translation>Erreur interne&#xa0;: champ de réponse OTP introuvable</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Erreur interne&#xa0;: données OTP non valides</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Password has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;Le mot de passe a été copié dans le presse-papiers&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>OtpRow</name>
    <message>
        <source>Next OTP</source>
        <translation>OTP suivant</translation>
    </message>
    <message>
        <source>Generate next password</source>
        <translation>Générer le mot de passe suivant</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>%1 s restantes</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Erreur interne&#xa0;: la fiche n&apos;est pas de type OTP</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Erreur interne&#xa0;: impossible de mettre à jour le compteur OTP</translation>
    </message>
    <message>
        <source>OTP copied to clipboard</source>
        <translation>OTP copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Mot de passe à usage unique</translation>
    </message>
    <message>
        <source>Press &quot;Next OTP&quot; for a password</source>
        <translation>Appuyez sur «&#xa0;OTP suivant&#xa0;» pour obtenir un mot de passe</translation>
    </message>
    <message>
        <source>Valid until the next one is made</source>
        <translation>Valable jusqu&apos;à ce qu&apos;un autre soit généré</translation>
    </message>
</context>
<context>
    <name>PasswordChoiceRules</name>
    <message>
        <source>Warning: passwords do not match</source>
        <translation>Attention&#xa0;: les mots de passe ne correspondent pas</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>Please select at least a charset</source>
        <translation>Veuillez choisir au moins un jeu de caractères</translation>
    </message>
    <message>
        <source>Password too short for selected charsets</source>
        <translation>Mot de passe trop court pour les jeux de caractères choisis</translation>
    </message>
    <message>
        <source>Please enter a valid password length (1-</source>
        <translation>Veuillez saisir une longueur de mot de passe valide (1-</translation>
    </message>
    <message>
        <source>Please enter at least one symbol</source>
        <translation>Veuillez saisir au moins un symbole</translation>
    </message>
    <message>
        <source>Internal error: no random numbers available</source>
        <translation>Erreur interne&#xa0;: aucun nombre aléatoire disponible</translation>
    </message>
</context>
<context>
    <name>PreferenceScales</name>
    <message>
        <source>3 minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 heures</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>Aucun délai</translation>
    </message>
    <message>
        <source>Delete all data after 3 errors</source>
        <translation>Supprimer toutes les données après 3 erreurs</translation>
    </message>
    <message>
        <source>Delete all data after 4 errors</source>
        <translation>Supprimer toutes les données après 4 erreurs</translation>
    </message>
    <message>
        <source>Delete all data after 5 errors</source>
        <translation>Supprimer toutes les données après 5 erreurs</translation>
    </message>
    <message>
        <source>Delete all data after 6 errors</source>
        <translation>Supprimer toutes les données après 6 erreurs</translation>
    </message>
    <message>
        <source>Delete all data after 10 errors</source>
        <translation>Supprimer toutes les données après 10 erreurs</translation>
    </message>
    <message>
        <source>Never delete data</source>
        <translation>Ne jamais supprimer les données</translation>
    </message>
</context>
<context>
    <name>PwdStrength</name>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Password too short&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Mot de passe trop court&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak!&lt;br&gt;Please pick characters from different sets like</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Ce mot de passe est trop faible&#xa0;!&lt;br&gt;Veuillez choisir des caractères de différents jeux, comme</translation>
    </message>
    <message>
        <source>a..z, A..Z, 0..9, symbols: </source>
        <translation>a..z, A..Z, 0..9, symboles&#xa0;: </translation>
    </message>
    <message>
        <source>read more</source>
        <translation>en savoir plus</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak: insufficient data protection!</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Ce mot de passe est trop faible&#xa0;: protection des données insuffisante&#xa0;!</translation>
    </message>
    <message>
        <source>Just using brute-force (not even a dictionary!), your password would be cracked in </source>
        <translation>Par simple force brute (même sans dictionnaire&#xa0;!), votre mot de passe serait cassé en </translation>
    </message>
    <message>
        <source> LESS THAN ONE SECOND with commonly-available technology: </source>
        <translation> MOINS D&apos;UNE SECONDE avec une technologie courante&#xa0;: </translation>
    </message>
    <message>
        <source> seconds, with commonly-available technology: </source>
        <translation> secondes, avec une technologie courante&#xa0;: </translation>
    </message>
    <message>
        <source> minutes, with commonly-available technology: </source>
        <translation> minutes, avec une technologie courante&#xa0;: </translation>
    </message>
    <message>
        <source> hours, with commonly-available technology: </source>
        <translation> heures, avec une technologie courante&#xa0;: </translation>
    </message>
    <message>
        <source> days, with commonly-available technology: </source>
        <translation> jours, avec une technologie courante&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;Password strength is only average;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;La robustesse du mot de passe n&apos;est que moyenne&#xa0;;</translation>
    </message>
    <message>
        <source>just using brute-force (not even a dictionary!), your password may be cracked in </source>
        <translation>par simple force brute (même sans dictionnaire&#xa0;!), votre mot de passe pourrait être cassé en </translation>
    </message>
    <message>
        <source> years, with commonly-available technology: </source>
        <translation> ans, avec une technologie courante&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;Password strength is ok!&lt;br/&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;La robustesse du mot de passe est bonne&#xa0;!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your password would take </source>
        <translation>Il faudrait </translation>
    </message>
    <message>
        <source> more than 1000 years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> plus de 1000 ans pour casser votre mot de passe avec une technologie courante&lt;br/&gt; </translation>
    </message>
    <message>
        <source> years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> ans pour casser votre mot de passe avec une technologie courante&lt;br/&gt; </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>QuickCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Chiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Déchiffrer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Contenu du presse-papiers à chiffrer (modifiable)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Contenu du presse-papiers à déchiffrer (modifiable)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Clé de chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Clé de déchiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Erreur interne&#xa0;: élément du formulaire introuvable</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Contenu vide&#xa0;: impossible de continuer</translation>
    </message>
    <message>
        <source>No key: unable to proceed</source>
        <translation>Aucune clé&#xa0;: impossible de continuer</translation>
    </message>
</context>
<context>
    <name>SQCodeDialog</name>
    <message>
        <source>Please paste the authentication code (or drag&amp;drop its image)</source>
        <translation>Veuillez coller le code d&apos;authentification (ou glisser-déposer son image)</translation>
    </message>
    <message>
        <source>Authentication code is wrong or incomplete</source>
        <translation>Le code d&apos;authentification est erroné ou incomplet</translation>
    </message>
    <message>
        <source>Invalid authentication code</source>
        <translation>Code d&apos;authentification non valide</translation>
    </message>
    <message>
        <source>Please paste challenge code (or drag&amp;drop its image)</source>
        <translation>Veuillez coller le code de défi (ou glisser-déposer son image)</translation>
    </message>
    <message>
        <source>Challenge code is wrong or incomplete</source>
        <translation>Le code de défi est erroné ou incomplet</translation>
    </message>
    <message>
        <source>Invalid challenge code</source>
        <translation>Code de défi non valide</translation>
    </message>
    <message>
        <source>Please paste the enrollment code (or drag&amp;drop its image)</source>
        <translation>Veuillez coller le code d&apos;enrôlement (ou glisser-déposer son image)</translation>
    </message>
    <message>
        <source>Enrollment code is wrong or incomplete</source>
        <translation>Le code d&apos;enrôlement est erroné ou incomplet</translation>
    </message>
    <message>
        <source>Please insert the enrollment password</source>
        <translation>Veuillez saisir le mot de passe d&apos;enrôlement</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe erroné</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check password</source>
        <translation>Échec du décodage&#xa0;: veuillez vérifier le mot de passe</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code</source>
        <translation>Échec du décodage&#xa0;: veuillez vérifier le code d&apos;enrôlement</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code and password</source>
        <translation>Échec du décodage&#xa0;: veuillez vérifier le code d&apos;enrôlement et le mot de passe</translation>
    </message>
    <message>
        <source>Invalid enrollment code</source>
        <translation>Code d&apos;enrôlement non valide</translation>
    </message>
    <message>
        <source>Please paste QRCode content (or drag&amp;drop its image)</source>
        <translation>Veuillez coller le contenu du QRCode (ou glisser-déposer son image)</translation>
    </message>
    <message>
        <source>Code content is wrong or incomplete</source>
        <translation>Le contenu du code est erroné ou incomplet</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>Authentificateur OTP&#xa0;: format de Key URI incorrect</translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported algorithm </source>
        <translation>Authentificateur OTP&#xa0;: algorithme non pris en charge </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported TOTP period </source>
        <translation>Authentificateur OTP&#xa0;: période TOTP non prise en charge </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported code type </source>
        <translation>Authentificateur OTP&#xa0;: type de code non pris en charge </translation>
    </message>
    <message>
        <source>

Only SHA1 codes with a 30-second period can be used here: please ask the support of the service that issued the code for a compatible one.</source>
        <translation>

Seuls les codes SHA1 d&apos;une période de 30 secondes peuvent être utilisés ici&#xa0;: demandez au support du service qui a émis le code un code compatible.</translation>
    </message>
    <message>
        <source>SQ Authentication Code</source>
        <translation>Code d&apos;authentification SQ</translation>
    </message>
    <message>
        <source>SQ Challenge Code</source>
        <translation>Code de défi SQ</translation>
    </message>
    <message>
        <source>SQ Enrollment Code</source>
        <translation>Code d&apos;enrôlement SQ</translation>
    </message>
    <message>
        <source>QR Authenticator Code</source>
        <translation>Code d&apos;authentificateur QR</translation>
    </message>
    <message>
        <source>Authenticator Export</source>
        <translation>Export d&apos;authentificateur</translation>
    </message>
    <message>
        <source>The image is too large (%1 x %2 pixels) to look for a code in it</source>
        <translation>L&apos;image est trop grande (%1 x %2 pixels) pour y chercher un code</translation>
    </message>
    <message>
        <source>Enter SQCode / QRAuth</source>
        <translation>Saisir un SQCode / QRAuth</translation>
    </message>
    <message>
        <source>Paste the code, or drag and drop its QR image here:</source>
        <translation>Collez le code, ou glissez-déposez son image QR ici&#xa0;:</translation>
    </message>
    <message>
        <source>Please copy/paste or drag&amp;drop a valid SQCode/QRAuth</source>
        <translation>Veuillez copier-coller ou glisser-déposer un SQCode/QRAuth valide</translation>
    </message>
    <message>
        <source>Enter unlocking password</source>
        <translation>Saisir le mot de passe de déverrouillage</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Internal error: settings keys/values mismatch</source>
        <translation>Erreur interne&#xa0;: clés/valeurs des paramètres incohérentes</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>le coffre-fort est utilisé par %1</translation>
    </message>
    <message>
        <source> Filename: </source>
        <translation> Nom du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Unable to write pre-flight settings</source>
        <translation>Impossible d&apos;écrire les paramètres de démarrage</translation>
    </message>
    <message>
        <source>No existing settings: defaults used</source>
        <translation>Aucun paramètre existant&#xa0;: valeurs par défaut utilisées</translation>
    </message>
    <message>
        <source>Internal error reading settings: defaults used (but not saved)</source>
        <translation>Erreur interne lors de la lecture des paramètres&#xa0;: valeurs par défaut utilisées (mais non enregistrées)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and preferences</source>
        <translation>Paramètres et préférences</translation>
    </message>
    <message>
        <source>GENERAL INFO</source>
        <translation>INFORMATIONS GÉNÉRALES</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>eMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Declaration sentence / password hint</source>
        <translation>Phrase de reconnaissance / indice du mot de passe</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Changer le mot de passe maître</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mot de passe maître</translation>
    </message>
    <message>
        <source>Session timeout:
lock application after</source>
        <translation>Délai de session&#xa0;:
verrouiller l&apos;application après</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Copied passwords leave the clipboard after this time; 0 keeps them</source>
        <translation>Les mots de passe copiés quittent le presse-papiers après ce délai&#xa0;; 0 les y laisse</translation>
    </message>
    <message>
        <source>Clear copied secrets
from the clipboard after</source>
        <translation>Effacer les secrets copiés
du presse-papiers après</translation>
    </message>
    <message>
        <source>Max password errors
before wiping data:</source>
        <translation>Nombre maximal d&apos;erreurs
avant l&apos;effacement des données&#xa0;:</translation>
    </message>
    <message>
        <source>BACKUP AND SYNC</source>
        <translation>SAUVEGARDE ET SYNCHRONISATION</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Compte de synchronisation...</translation>
    </message>
    <message>
        <source>Sync user</source>
        <translation>Utilisateur de synchronisation</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activer la synchronisation automatique</translation>
    </message>
    <message>
        <source>Auto sync</source>
        <translation>Synchronisation automatique</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Sync log</source>
        <translation>Journal de synchronisation</translation>
    </message>
    <message>
        <source>INFORMATIONS</source>
        <translation>INFORMATIONS</translation>
    </message>
    <message>
        <source>Show EULA</source>
        <translation>Afficher le contrat de licence</translation>
    </message>
    <message>
        <source>License Rules</source>
        <translation>Conditions de licence</translation>
    </message>
    <message>
        <source>Master Password was not changed</source>
        <translation>Le mot de passe maître n&apos;a pas été changé</translation>
    </message>
    <message>
        <source>Save settings to enable new Master Password</source>
        <translation>Enregistrez les paramètres pour activer le nouveau mot de passe maître</translation>
    </message>
    <message>
        <source>Internal error: could not save declaration sentence</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;enregistrer la phrase de reconnaissance</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;enregistrer les paramètres</translation>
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
        <translation>Erreur&#xa0;: impossible de créer le dossier des données</translation>
    </message>
    <message>
        <source>User data deleted after %1 failed attempts</source>
        <translation>Données utilisateur supprimées après %1 tentatives échouées</translation>
    </message>
    <message>
        <source>Error: wrong password
Only %1 attempts left before wiping all data!
Try again?</source>
        <translation>Erreur&#xa0;: mot de passe erroné
Plus que %1 tentatives avant l&apos;effacement de toutes les données&#xa0;!
Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Error: wrong password. Try again?</source>
        <translation>Erreur&#xa0;: mot de passe erroné. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe erroné</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Réinitialiser le mot de passe (et les données)</translation>
    </message>
    <message>
        <source>By resetting your Master Password, you WILL LOSE ALL YOUR DATA!
Are you sure?</source>
        <translation>En réinitialisant votre mot de passe maître, vous PERDREZ TOUTES VOS DONNÉES&#xa0;!
Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Master password and user data deleted</source>
        <translation>Mot de passe maître et données utilisateur supprimés</translation>
    </message>
</context>
<context>
    <name>SuggestPasswordDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Générer un mot de passe</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Longueur du mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Custom
(max. 64)</source>
        <translation>Personnalisée
(max. 64)</translation>
    </message>
    <message>
        <source>Character set:</source>
        <translation>Jeu de caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Symbols:</source>
        <translation>Symboles&#xa0;:</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Internal error: can&apos;t find symbols field</source>
        <translation>Erreur interne&#xa0;: champ des symboles introuvable</translation>
    </message>
</context>
<context>
    <name>SyncAccountDialog</name>
    <message>
        <source>Sync account</source>
        <translation>Compte de synchronisation</translation>
    </message>
    <message>
        <source>(a CA certificate is stored; choose a file to replace it)</source>
        <translation>(un certificat d&apos;AC est enregistré&#xa0;; choisissez un fichier pour le remplacer)</translation>
    </message>
    <message>
        <source>(none: the system&apos;s certificate authorities)</source>
        <translation>(aucun&#xa0;: les autorités de certification du système)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Server (https://HOST[:PORT])</source>
        <translation>Serveur (https://HÔTE[:PORT])</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>Fichier du certificat de l&apos;AC</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificat de l&apos;AC</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificats (*.pem *.crt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The server must be given as https://HOST or https://HOST:PORT</source>
        <translation>Le serveur doit être indiqué sous la forme https://HÔTE ou https://HÔTE:PORT</translation>
    </message>
    <message>
        <source>Please insert the user name and the password of the sync account</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur et le mot de passe du compte de synchronisation</translation>
    </message>
    <message>
        <source>The file holds no PEM certificate</source>
        <translation>Le fichier ne contient aucun certificat PEM</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: veuillez vérifier votre installation</translation>
    </message>
</context>
<context>
    <name>SyncTransport</name>
    <message>
        <source>Internal error: can&apos;t open CA certificate</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;ouvrir le certificat de l&apos;AC</translation>
    </message>
    <message>
        <source>Sync error: no reply from server</source>
        <translation>Erreur de synchronisation&#xa0;: aucune réponse du serveur</translation>
    </message>
    <message>
        <source>Sync error: </source>
        <translation>Erreur de synchronisation&#xa0;: </translation>
    </message>
    <message>
        <source> after step </source>
        <translation> après l&apos;étape </translation>
    </message>
    <message>
        <source>Network error </source>
        <translation>Erreur réseau </translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Erreur SSL&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TagsDialog</name>
    <message>
        <source>Select tags</source>
        <translation>Choisir des étiquettes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UnlockPolicy</name>
    <message>
        <source>there is no vault in this folder</source>
        <translation>ce dossier ne contient aucun coffre-fort</translation>
    </message>
    <message>
        <source>the key files of this vault are damaged</source>
        <translation>les fichiers de clés de ce coffre-fort sont endommagés</translation>
    </message>
    <message>
        <source>this attempt cannot be recorded: the vault folder is not writable</source>
        <translation>cette tentative ne peut pas être enregistrée&#xa0;: le dossier du coffre-fort n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>le coffre-fort est utilisé par %1</translation>
    </message>
</context>
<context>
    <name>VaultSync</name>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;enregistrer les fiches après la synchronisation/sauvegarde</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Erreur interne lors de l&apos;enregistrement des objets cryptographiques</translation>
    </message>
</context>
<context>
    <name>WindowSync</name>
    <message>
        <source>No sync account yet: set the server, user name and password under File &gt; Sync account</source>
        <translation>Pas encore de compte de synchronisation&#xa0;: indiquez le serveur, le nom d&apos;utilisateur et le mot de passe dans Fichier &gt; Compte de synchronisation</translation>
    </message>
    <message>
        <source>The sync account is not usable: set it again under File &gt; Sync account</source>
        <translation>Le compte de synchronisation est inutilisable&#xa0;: configurez-le à nouveau dans Fichier &gt; Compte de synchronisation</translation>
    </message>
    <message>
        <source>Internal error: unable to read the cards for sync/backup</source>
        <translation>Erreur interne&#xa0;: impossible de lire les fiches pour la synchronisation/sauvegarde</translation>
    </message>
    <message>
        <source>Sync running...</source>
        <translation>Synchronisation en cours...</translation>
    </message>
    <message>
        <source>Error during last sync</source>
        <translation>Erreur lors de la dernière synchronisation</translation>
    </message>
    <message>
        <source>Error in sync/backup. Code = </source>
        <translation>Erreur de synchronisation/sauvegarde. Code = </translation>
    </message>
    <message>
        <source> , message = </source>
        <translation> , message = </translation>
    </message>
    <message>
        <source> Please retry later</source>
        <translation> Veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Erreur interne lors de l&apos;enregistrement des objets cryptographiques</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: veuillez vérifier votre installation</translation>
    </message>
    <message>
        <source>New keys received: syncing again</source>
        <translation>Nouvelles clés reçues&#xa0;: nouvelle synchronisation</translation>
    </message>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Erreur interne&#xa0;: impossible d&apos;enregistrer les fiches après la synchronisation/sauvegarde</translation>
    </message>
    <message>
        <source>Last backup: </source>
        <translation>Dernière sauvegarde&#xa0;: </translation>
    </message>
    <message>
        <source>Sync partly done (time-out): run it again to finish</source>
        <translation>Synchronisation partielle (délai dépassé)&#xa0;: relancez-la pour la terminer</translation>
    </message>
    <message>
        <source>Sync completed
New last sync timestamp = </source>
        <translation>Synchronisation terminée
Nouvel horodatage de la dernière synchronisation = </translation>
    </message>
</context>
</TS>
