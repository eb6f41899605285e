<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About KIVO</source>
        <translation>Acerca de KIVO</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Your personal vault for passwords, cards and one-time passwords.</source>
        <translation>Tu caja fuerte personal para contraseñas, tarjetas y contraseñas de un solo uso.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>OpenSSL notice</source>
        <translation>Aviso de OpenSSL</translation>
    </message>
</context>
<context>
    <name>AccessibleFields</name>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
</context>
<context>
    <name>CardCategory</name>
    <message>
        <source>Generic</source>
        <translation>Genérica</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Acceso web</translation>
    </message>
    <message>
        <source>eMail login</source>
        <translation>Acceso de correo</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Cuenta bancaria</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Acceso seguro (OTP)</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pasaporte</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Frequent Flyer</source>
        <translation>Viajero frecuente</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Membership</source>
        <translation>Tarjeta de socio</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>SmartCard</source>
        <translation>Tarjeta inteligente</translation>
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
        <translation>Error interno: ficha NULL pasada a viewEditCard</translation>
    </message>
    <message>
        <source>No card selected.
Choose a category on the left, then &quot;New Card&quot; to add one.</source>
        <translation>No hay ninguna ficha seleccionada.
Elige una categoría a la izquierda y luego &quot;Nueva ficha&quot; para añadir una.</translation>
    </message>
    <message>
        <source>Internal error: NULL card in fillCardFromGUI</source>
        <translation>Error interno: ficha NULL en fillCardFromGUI</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find CardName field)</source>
        <translation>Error interno (no se encuentra el campo CardName)</translation>
    </message>
    <message>
        <source>You must assign a card description before saving</source>
        <translation>Debes asignar una descripción a la ficha antes de guardarla</translation>
    </message>
    <message>
        <source>Description already assigned to another card of the same type</source>
        <translation>Descripción ya asignada a otra ficha del mismo tipo</translation>
    </message>
    <message>
        <source>Internal error (can&apos;t find Tags field)</source>
        <translation>Error interno (no se encuentra el campo Etiquetas)</translation>
    </message>
    <message>
        <source>Internal error: %1 field widgets for %2 fields</source>
        <translation>Error interno: %1 widgets de campo para %2 campos</translation>
    </message>
    <message>
        <source>Internal error: no field found!</source>
        <translation>Error interno: ¡no se encontró ningún campo!</translation>
    </message>
    <message>
        <source>Internal error: mpTempCard is NULL in fillTempCard</source>
        <translation>Error interno: mpTempCard es NULL en fillTempCard</translation>
    </message>
    <message>
        <source>Internal error from fillCardFromGUI</source>
        <translation>Error interno de fillCardFromGUI</translation>
    </message>
    <message>
        <source>Delete card</source>
        <translation>Eliminar ficha</translation>
    </message>
    <message>
        <source>Delete the card &quot;%1&quot;?</source>
        <translation>¿Eliminar la ficha &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete field</source>
        <translation>Eliminar campo</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>Change icon</source>
        <translation>Cambiar icono</translation>
    </message>
    <message>
        <source>Please insert a Card name</source>
        <translation>Introduce un nombre para la ficha</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>Add your tags here (alphanumerical chars only)
Valid separators: comma, semicolon</source>
        <translation>Añade aquí tus etiquetas (solo caracteres alfanuméricos)
Separadores válidos: coma, punto y coma</translation>
    </message>
    <message>
        <source>Add existing tags</source>
        <translation>Añadir etiquetas existentes</translation>
    </message>
    <message>
        <source>Error: existing date not valid: it is kept unless you choose a date</source>
        <translation>Error: la fecha existente no es válida: se conserva salvo que elijas una fecha</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Generate shared key</source>
        <translation>Generar clave compartida</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Generar contraseña</translation>
    </message>
    <message>
        <source>This card has no fields yet: use &quot;Add Field&quot;.</source>
        <translation>Esta ficha aún no tiene campos: usa &quot;Añadir campo&quot;.</translation>
    </message>
    <message>
        <source>This card has no fields.</source>
        <translation>Esta ficha no tiene campos.</translation>
    </message>
    <message>
        <source>Last update </source>
        <translation>Última actualización </translation>
    </message>
    <message>
        <source>Hide/Reveal masked fields</source>
        <translation>Ocultar/mostrar los campos enmascarados</translation>
    </message>
    <message>
        <source>Unmask data</source>
        <translation>Mostrar los datos</translation>
    </message>
    <message>
        <source>Mask data</source>
        <translation>Enmascarar los datos</translation>
    </message>
    <message>
        <source>Modify card</source>
        <translation>Modificar la ficha</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>Editar ficha</translation>
    </message>
    <message>
        <source>Add field</source>
        <translation>Añadir campo</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Añadir campo</translation>
    </message>
    <message>
        <source>Save card</source>
        <translation>Guardar la ficha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard changes (do not save)</source>
        <translation>Descartar los cambios (no guardar)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save updated card</source>
        <translation>Guardar la ficha actualizada</translation>
    </message>
    <message>
        <source>Internal error: Mask/Unmask button not found</source>
        <translation>Error interno: no se encuentra el botón Enmascarar/Mostrar</translation>
    </message>
    <message>
        <source>Internal error looking for maskable field</source>
        <translation>Error interno al buscar el campo enmascarable</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Esta función aún no está disponible</translation>
    </message>
    <message>
        <source>Overwrite shared key</source>
        <translation>Sobrescribir la clave compartida</translation>
    </message>
    <message>
        <source>Overwrite existing shared key?</source>
        <translation>¿Sobrescribir la clave compartida existente?</translation>
    </message>
    <message>
        <source>Overwrite password</source>
        <translation>Sobrescribir la contraseña</translation>
    </message>
    <message>
        <source>Overwrite existing password?</source>
        <translation>¿Sobrescribir la contraseña existente?</translation>
    </message>
    <message>
        <source>Internal error: unable to find email field</source>
        <translation>Error interno: no se encuentra el campo de correo electrónico</translation>
    </message>
    <message>
        <source>Internal error: unable to find IBAN field</source>
        <translation>Error interno: no se encuentra el campo IBAN</translation>
    </message>
    <message>
        <source>Internal error: unable to find URL field</source>
        <translation>Error interno: no se encuentra el campo URL</translation>
    </message>
    <message>
        <source>Warning: email is not valid</source>
        <translation>Atención: el correo electrónico no es válido</translation>
    </message>
    <message>
        <source>Warning: IBAN is not valid</source>
        <translation>Atención: el IBAN no es válido</translation>
    </message>
    <message>
        <source>Warning: URL is not valid</source>
        <translation>Atención: la URL no es válida</translation>
    </message>
    <message>
        <source>Card description is too long</source>
        <translation>La descripción de la ficha es demasiado larga</translation>
    </message>
    <message>
        <source>Non-alphanumeric chars not allowed</source>
        <translation>No se permiten caracteres no alfanuméricos</translation>
    </message>
    <message>
        <source>Reserved Card</source>
        <translation>Ficha reservada</translation>
    </message>
    <message>
        <source>Web Login Card</source>
        <translation>Ficha de acceso web</translation>
    </message>
    <message>
        <source>eMail Login Card</source>
        <translation>Ficha de acceso de correo</translation>
    </message>
    <message>
        <source>Credit Card Data</source>
        <translation>Datos de la tarjeta de crédito</translation>
    </message>
    <message>
        <source>Bank Account Data</source>
        <translation>Datos de la cuenta bancaria</translation>
    </message>
    <message>
        <source>Smart Login (OTP)</source>
        <translation>Acceso seguro (OTP)</translation>
    </message>
    <message>
        <source>Annotation Card</source>
        <translation>Ficha de anotación</translation>
    </message>
    <message>
        <source>Device Data</source>
        <translation>Datos del dispositivo</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pasaporte</translation>
    </message>
    <message>
        <source>Vehicle Data</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>Frequent Flyer Card</source>
        <translation>Ficha de viajero frecuente</translation>
    </message>
    <message>
        <source>Blank Card</source>
        <translation>Ficha en blanco</translation>
    </message>
    <message>
        <source>Membership Card</source>
        <translation>Tarjeta de socio</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>Smart Card</source>
        <translation>Tarjeta inteligente</translation>
    </message>
    <message>
        <source>Bitcoin card</source>
        <translation>Ficha de Bitcoin</translation>
    </message>
    <message>
        <source>AdES card</source>
        <translation>Ficha de AdES</translation>
    </message>
    <message>
        <source>Chooses the picture the card is listed with</source>
        <translation>Elige la imagen con la que aparece la ficha en la lista</translation>
    </message>
    <message>
        <source>Card description</source>
        <translation>Descripción de la ficha</translation>
    </message>
    <message>
        <source>The name the card is listed under</source>
        <translation>El nombre con el que aparece la ficha en la lista</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Words that group cards, separated by commas</source>
        <translation>Palabras que agrupan fichas, separadas por comas</translation>
    </message>
    <message>
        <source>Picks tags already used by other cards</source>
        <translation>Elige etiquetas ya usadas por otras fichas</translation>
    </message>
    <message>
        <source>Secret: typed behind dots, the eye shows it</source>
        <translation>Secreto: se escribe tras puntos, el ojo lo muestra</translation>
    </message>
    <message>
        <source>Secret: masked until &quot;Unmask data&quot;</source>
        <translation>Secreto: enmascarado hasta &quot;Mostrar los datos&quot;</translation>
    </message>
    <message>
        <source>Field of the card</source>
        <translation>Campo de la ficha</translation>
    </message>
    <message>
        <source>Label of field %1</source>
        <translation>Etiqueta del campo %1</translation>
    </message>
    <message>
        <source>The name shown before the field</source>
        <translation>El nombre que aparece delante del campo</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Replaces the field with a new random one</source>
        <translation>Sustituye el campo por uno nuevo aleatorio</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la caja fuerte está en uso por %1</translation>
    </message>
    <message>
        <source>Invalid card id</source>
        <translation>Identificador de ficha no válido</translation>
    </message>
    <message>
        <source>Encryption failed</source>
        <translation>Error de cifrado</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Changing Master Password</source>
        <translation>Cambio de la contraseña maestra</translation>
    </message>
    <message>
        <source>Current Master Password:</source>
        <translation>Contraseña maestra actual:</translation>
    </message>
    <message>
        <source>New Master Password:</source>
        <translation>Nueva contraseña maestra:</translation>
    </message>
    <message>
        <source>Repeat new password:</source>
        <translation>Repite la nueva contraseña:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Internal error retrieving crypto objects</source>
        <translation>Error interno al recuperar los objetos criptográficos</translation>
    </message>
    <message>
        <source>Wrong Master Password</source>
        <translation>Contraseña maestra incorrecta</translation>
    </message>
    <message>
        <source>Internal error during password verification</source>
        <translation>Error interno durante la verificación de la contraseña</translation>
    </message>
    <message>
        <source>Internal error updating crypto objects: Master Password not modified</source>
        <translation>Error interno al actualizar los objetos criptográficos: contraseña maestra no modificada</translation>
    </message>
</context>
<context>
    <name>ChooseKeyDialog</name>
    <message>
        <source>Select encryption key</source>
        <translation>Selecciona la clave de cifrado</translation>
    </message>
    <message>
        <source>Select decryption key</source>
        <translation>Selecciona la clave de descifrado</translation>
    </message>
    <message>
        <source>Enter encryption key</source>
        <translation>Introduce la clave de cifrado</translation>
    </message>
    <message>
        <source>Enter decryption key</source>
        <translation>Introduce la clave de descifrado</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>O selecciona una de las fichas existentes</translation>
    </message>
    <message>
        <source>Do not encrypt</source>
        <translation>No cifrar</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>No se ha escrito ninguna clave: no se puede continuar</translation>
    </message>
</context>
<context>
    <name>ClipMessage</name>
    <message>
        <source>Empty or non-textual content: cannot decrypt</source>
        <translation>Contenido vacío o no textual: no se puede descifrar</translation>
    </message>
    <message>
        <source>The clipboard does not contain a valid KVO encoded message</source>
        <translation>El portapapeles no contiene un mensaje cifrado KVO válido</translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Cifrado fallido</translation>
    </message>
    <message>
        <source>Unsuccessful decryption</source>
        <translation>Descifrado fallido</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Encrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;El contenido cifrado se ha copiado al portapapeles&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Decrypted content has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;El contenido descifrado se ha copiado al portapapeles&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ClipboardCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Descifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Contenido del portapapeles que se va a cifrar (editable)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Contenido del portapapeles que se va a descifrar (editable)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Clave de cifrado:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Clave de descifrado:</translation>
    </message>
    <message>
        <source>Or select one from existing cards</source>
        <translation>O selecciona una de las fichas existentes</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Error interno: elemento del formulario no encontrado</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Contenido vacío: no se puede continuar</translation>
    </message>
    <message>
        <source>No key typed: unable to proceed</source>
        <translation>No se ha escrito ninguna clave: no se puede continuar</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>No cards to export</source>
        <translation>No hay fichas que exportar</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Error interno con la clave de almacenamiento</translation>
    </message>
    <message>
        <source>Choose destination file</source>
        <translation>Elige el archivo de destino</translation>
    </message>
    <message>
        <source>Encrypted CSV Files (*.csv.enc)</source>
        <translation>Archivos CSV cifrados (*.csv.enc)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>No output file specified: cards not exported</source>
        <translation>No se ha indicado ningún archivo de destino: fichas no exportadas</translation>
    </message>
    <message>
        <source> cards exported to </source>
        <translation> fichas exportadas a </translation>
    </message>
    <message>
        <source>Unsuccessful encryption</source>
        <translation>Cifrado fallido</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message>
        <source>Internal error </source>
        <translation>Error interno </translation>
    </message>
    <message>
        <source> while exporting to CSV</source>
        <translation> al exportar a CSV</translation>
    </message>
    <message>
        <source>Choose source CSV</source>
        <translation>Elige el CSV de origen</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.csv.enc *.txt)</source>
        <translation>Archivos CSV (*.csv *.csv.enc *.txt)</translation>
    </message>
    <message>
        <source>No input file specified: cards not imported</source>
        <translation>No se ha indicado ningún archivo de origen: fichas no importadas</translation>
    </message>
    <message>
        <source>Unable to open CSV file </source>
        <translation>No se puede abrir el archivo CSV </translation>
    </message>
    <message>
        <source>No decryption key provided: cannot decode encrypted CSV</source>
        <translation>No se ha proporcionado ninguna clave de descifrado: no se puede decodificar el CSV cifrado</translation>
    </message>
    <message>
        <source>Card already exists. Rename, or cancel to skip import</source>
        <translation>La ficha ya existe. Cámbiale el nombre, o cancela para omitir su importación</translation>
    </message>
    <message>
        <source>New card description:						</source>
        <translation>Nueva descripción de la ficha:						</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Omitir la ficha</translation>
    </message>
    <message>
        <source> cards imported from CSV</source>
        <translation> fichas importadas del CSV</translation>
    </message>
    <message>
        <source>CSV file too short. Check source format</source>
        <translation>Archivo CSV demasiado corto. Comprueba el formato de origen</translation>
    </message>
    <message>
        <source>Invalid CSV header. Check source format</source>
        <translation>Cabecera CSV no válida. Comprueba el formato de origen</translation>
    </message>
    <message>
        <source>Wrong field count. Check source format</source>
        <translation>Número de campos incorrecto. Comprueba el formato de origen</translation>
    </message>
    <message>
        <source>Wrong card count. Check source format</source>
        <translation>Número de fichas incorrecto. Comprueba el formato de origen</translation>
    </message>
    <message>
        <source>Unsuccessful CSV decryption (wrong key?)</source>
        <translation>Descifrado del CSV fallido (¿clave incorrecta?)</translation>
    </message>
    <message>
        <source>Error parsing card no.</source>
        <translation>Error al leer la ficha núm.</translation>
    </message>
    <message>
        <source>: please check CSV content</source>
        <translation>: comprueba el contenido del CSV</translation>
    </message>
    <message>
        <source> while importing from CSV file </source>
        <translation> al importar del archivo CSV </translation>
    </message>
</context>
<context>
    <name>DecryptResultDialog</name>
    <message>
        <source>Decrypted message</source>
        <translation>Mensaje descifrado</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>Add new field</source>
        <translation>Añadir un campo nuevo</translation>
    </message>
    <message>
        <source>Field type</source>
        <translation>Tipo de campo</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FieldTemplate</name>
    <message>
        <source>UserName</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>Centro de atención</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Fecha de caducidad</translation>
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
        <translation>Número de tarjeta</translation>
    </message>
    <message>
        <source>Card Num</source>
        <translation>Núm. tarjeta</translation>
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
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone Support</source>
        <translation>Soporte telefónico</translation>
    </message>
    <message>
        <source>Web Support</source>
        <translation>Soporte web</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <source>Seller</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Fecha de expedición</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Birth Place</source>
        <translation>Lugar de nacimiento</translation>
    </message>
    <message>
        <source>Citizenship</source>
        <translation>Nacionalidad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Plate Number</source>
        <translation>Número de matrícula</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>Número de bastidor</translation>
    </message>
    <message>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <translation>Clave compartida</translation>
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
        <translation>Primer uso</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Your data will be protected by a Master Password. Please choose a strong one, at least 10 chars long, and keep it safe: it cannot be recovered. &lt;a href=&quot;%1&quot;&gt;Read more&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Bienvenido a KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tus datos estarán protegidos por una contraseña maestra. Elige una robusta, de al menos 10 caracteres, y guárdala bien: no se puede recuperar. &lt;a href=&quot;%1&quot;&gt;Más información&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Contraseña maestra:</translation>
    </message>
    <message>
        <source>Repeat password:</source>
        <translation>Repite la contraseña:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Internal error generating crypto objects</source>
        <translation>Error interno al generar los objetos criptográficos</translation>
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
        <translation>Primer uso</translation>
    </message>
    <message>
        <source>Move the mouse with (left) button pressed</source>
        <translation>Mueve el ratón con el botón (izquierdo) pulsado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please move the mouse inside the box for a while, while pressing the button: this will help securing your data&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Mueve el ratón dentro del recuadro durante un rato, manteniendo pulsado el botón: así ayudas a proteger tus datos&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;Please keep moving the mouse a bit more, keeping the button pressed&lt;/p&gt;
</source>
        <translation>&lt;p align=justify&gt;Sigue moviendo el ratón un poco más, manteniendo pulsado el botón&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Enough data collected, thank you</source>
        <translation>Datos suficientes recogidos, gracias</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la caja fuerte está en uso por %1</translation>
    </message>
</context>
<context>
    <name>IconDialog</name>
    <message>
        <source>Select icon</source>
        <translation>Seleccionar icono</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Internal error: unable to find default icon</source>
        <translation>Error interno: no se encuentra el icono predeterminado</translation>
    </message>
</context>
<context>
    <name>InsertPasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Please insert your Master Password:</source>
        <translation>Introduce tu contraseña maestra:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Master Password required</source>
        <translation>Se requiere la contraseña maestra</translation>
    </message>
    <message>
        <source>Internal error (password field not found</source>
        <translation>Error interno (campo de contraseña no encontrado</translation>
    </message>
    <message>
        <source>Please insert the Master Password</source>
        <translation>Introduce la contraseña maestra</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Internal error: no key label</source>
        <translation>Error interno: no hay etiqueta de clave</translation>
    </message>
    <message>
        <source>Internal error: no key box</source>
        <translation>Error interno: no hay cuadro de clave</translation>
    </message>
    <message>
        <source>Internal error: missing button</source>
        <translation>Error interno: falta un botón</translation>
    </message>
    <message>
        <source>Internal error: missing layout</source>
        <translation>Error interno: falta un diseño</translation>
    </message>
    <message>
        <source>Select shared key field from cards:</source>
        <translation>Selecciona en las fichas el campo de clave compartida:</translation>
    </message>
    <message>
        <source>Internal error while retrieving card</source>
        <translation>Error interno al recuperar la ficha</translation>
    </message>
    <message>
        <source>Internal error: no key in selected Card</source>
        <translation>Error interno: no hay clave en la ficha seleccionada</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Internal error: not a shared key field</source>
        <translation>Error interno: no es un campo de clave compartida</translation>
    </message>
    <message>
        <source>Internal error: selected field does not contain a key</source>
        <translation>Error interno: el campo seleccionado no contiene ninguna clave</translation>
    </message>
    <message>
        <source>No key selected: unable to proceed</source>
        <translation>No se ha seleccionado ninguna clave: no se puede continuar</translation>
    </message>
    <message>
        <source>Internal error: key box not found</source>
        <translation>Error interno: no se encuentra el cuadro de clave</translation>
    </message>
</context>
<context>
    <name>KeyFiles</name>
    <message>
        <source>Internal error loading cryptographic objects</source>
        <translation>Error interno al cargar los objetos criptográficos</translation>
    </message>
    <message>
        <source>Internal error: an earlier change of the key files cannot be finished</source>
        <translation>Error interno: no se puede terminar un cambio anterior de los archivos de claves</translation>
    </message>
    <message>
        <source>Internal error writing DBK</source>
        <translation>Error interno al escribir DBK</translation>
    </message>
    <message>
        <source>Internal error writing VK</source>
        <translation>Error interno al escribir VK</translation>
    </message>
    <message>
        <source>Internal error writing RS&apos;</source>
        <translation>Error interno al escribir RS&apos;</translation>
    </message>
    <message>
        <source>Internal error writing the key files</source>
        <translation>Error interno al escribir los archivos de claves</translation>
    </message>
    <message>
        <source>Internal error switching the key files; the change is finished when the vault is next opened</source>
        <translation>Error interno al sustituir los archivos de claves; el cambio se completará la próxima vez que se abra la caja fuerte</translation>
    </message>
    <message>
        <source>Internal error writing the card files</source>
        <translation>Error interno al escribir los archivos de las fichas</translation>
    </message>
    <message>
        <source>Internal error switching the card files; the change is finished when the vault is next opened</source>
        <translation>Error interno al sustituir los archivos de las fichas; el cambio se completará la próxima vez que se abra la caja fuerte</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>License Rules</source>
        <translation>Condiciones de la licencia</translation>
    </message>
    <message>
        <source>The licence text is not available.</source>
        <translation>El texto de la licencia no está disponible.</translation>
    </message>
</context>
<context>
    <name>LogDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>KIVO Sync log</source>
        <translation>Registro de sincronización de KIVO</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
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
        <translation> acceso</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Welcome to KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please insert your Master Password to unlock your data.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font size=+1&gt;Bienvenido a KIVO&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Introduce tu contraseña maestra para desbloquear tus datos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Master Password:</source>
        <translation>Contraseña maestra:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Mostrar la pista</translation>
    </message>
    <message>
        <source>Password hint</source>
        <translation>Pista de la contraseña</translation>
    </message>
    <message>
        <source>Clipboard tools (no login needed)</source>
        <translation>Herramientas del portapapeles (sin acceso)</translation>
    </message>
    <message>
        <source>Quick encrypt</source>
        <translation>Cifrado rápido</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Quick decrypt</source>
        <translation>Descifrado rápido</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Descifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Restablecer la contraseña (y los datos)</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>The password that unlocks your cards</source>
        <translation>La contraseña que desbloquea tus fichas</translation>
    </message>
    <message>
        <source>Shows the typed password in clear</source>
        <translation>Muestra en claro la contraseña escrita</translation>
    </message>
    <message>
        <source>Shows the hint saved with your password</source>
        <translation>Muestra la pista guardada con tu contraseña</translation>
    </message>
    <message>
        <source>The hint saved with your password</source>
        <translation>La pista guardada con tu contraseña</translation>
    </message>
    <message>
        <source>Unlocks the cards with this password</source>
        <translation>Desbloquea las fichas con esta contraseña</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Cierra el programa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Internal error reading cryptographic objects:
Master Password not changed</source>
        <translation>Error interno al leer los objetos criptográficos:
contraseña maestra no cambiada</translation>
    </message>
    <message>
        <source>Internal error generating cryptographic objects:
Master Password not changed</source>
        <translation>Error interno al generar los objetos criptográficos:
contraseña maestra no cambiada</translation>
    </message>
    <message>
        <source>Internal saving cryptographic objects:
Master Password not changed</source>
        <translation>Error interno al guardar los objetos criptográficos:
contraseña maestra no cambiada</translation>
    </message>
    <message>
        <source>No corresponding card. Please re-check authentication code</source>
        <translation>No hay ninguna ficha correspondiente. Vuelve a comprobar el código de autenticación</translation>
    </message>
    <message>
        <source>Internal error reading Challenge message. Please check message</source>
        <translation>Error interno al leer el mensaje de desafío. Comprueba el mensaje</translation>
    </message>
    <message>
        <source>Empty message: nothing to show</source>
        <translation>Mensaje vacío: nada que mostrar</translation>
    </message>
    <message>
        <source>No matching card for this Challenge Message</source>
        <translation>Ninguna ficha corresponde a este mensaje de desafío</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>Autenticador OTP: formato de Key URI incorrecto</translation>
    </message>
    <message>
        <source>Internal error: could not write UserID</source>
        <translation>Error interno: no se pudo escribir el ID de usuario</translation>
    </message>
    <message>
        <source>Insert in the appropriate form:</source>
        <translation>Introdúcelo en el formulario correspondiente:</translation>
    </message>
    <message>
        <source>UserID:</source>
        <translation>ID de usuario:</translation>
    </message>
    <message>
        <source>One-time password:</source>
        <translation>Contraseña de un solo uso:</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Error interno al guardar los objetos criptográficos</translation>
    </message>
    <message>
        <source>Internal error with storage key</source>
        <translation>Error interno con la clave de almacenamiento</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Contraseña débil</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Last sync: never</source>
        <translation>Última sincronización: nunca</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Última sincronización: </translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>Esta función aún no está disponible</translation>
    </message>
    <message>
        <source>Changes need restarting</source>
        <translation>Los cambios requieren reiniciar</translation>
    </message>
    <message>
        <source>Application needs to be restarted for changes to take effect. Restart?</source>
        <translation>La aplicación debe reiniciarse para que los cambios surtan efecto. ¿Reiniciar?</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se pudieron guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>(no description)</source>
        <translation>(sin descripción)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was not saved when the window locked. Open it again?</source>
        <translation>La ficha &quot;%1&quot; no estaba guardada cuando se bloqueó la ventana. ¿Abrirla de nuevo?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>English language</source>
        <translation>Idioma inglés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian language</source>
        <translation>Idioma italiano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>French language</source>
        <translation>Idioma francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish language</source>
        <translation>Idioma español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>German language</source>
        <translation>Idioma alemán</translation>
    </message>
    <message>
        <source>Internal error: could not save card</source>
        <translation>Error interno: no se pudo guardar la ficha</translation>
    </message>
    <message>
        <source>Unable to delete card </source>
        <translation>No se puede eliminar la ficha </translation>
    </message>
    <message>
        <source>Internal error %1 from manageCard</source>
        <translation>Error interno %1 de manageCard</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Error interno: no se pudo actualizar el contador OTP</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importar fichas</translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Exportar fichas</translation>
    </message>
    <message>
        <source>Read SQCode textual content</source>
        <translation>Leer el contenido textual de un SQCode</translation>
    </message>
    <message>
        <source>Synchronize with the KIVO server</source>
        <translation>Sincronizar con el servidor KIVO</translation>
    </message>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Descifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Settings/Preferences</source>
        <translation>Ajustes/Preferencias</translation>
    </message>
    <message>
        <source>KIVO News</source>
        <translation>Noticias de KIVO</translation>
    </message>
    <message>
        <source>Full-text real time search</source>
        <translation>Búsqueda de texto completo en tiempo real</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>Lock: the master password opens the cards again</source>
        <translation>Bloquear: la contraseña maestra vuelve a abrir las fichas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close and Exit</source>
        <translation>Cerrar y salir</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>About KIVO</source>
        <translation>Acerca de KIVO</translation>
    </message>
    <message>
        <source>Internal error: could not find card type</source>
        <translation>Error interno: no se encuentra el tipo de ficha</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Todas las fichas</translation>
    </message>
    <message>
        <source>All tags</source>
        <translation>Todas las etiquetas</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nueva ficha</translation>
    </message>
    <message>
        <source>Create a new card of this category</source>
        <translation>Crear una ficha nueva de esta categoría</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Última actualización: </translation>
    </message>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Ninguna ficha coincide con &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save card?</source>
        <translation>¿Guardar la ficha?</translation>
    </message>
    <message>
        <source>Card saved</source>
        <translation>Ficha guardada</translation>
    </message>
    <message>
        <source>Internal error (left tabs)</source>
        <translation>Error interno (pestañas de la izquierda)</translation>
    </message>
    <message>
        <source>Select a category first</source>
        <translation>Selecciona primero una categoría</translation>
    </message>
    <message>
        <source>Internal error: NULL card</source>
        <translation>Error interno: ficha NULL</translation>
    </message>
    <message>
        <source>Internal error: not an OTP card</source>
        <translation>Error interno: no es una ficha OTP</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Error interno: datos OTP no válidos</translation>
    </message>
    <message>
        <source>The OTP counter must be between 0 and %1</source>
        <translation>El contador OTP debe estar entre 0 y %1</translation>
    </message>
    <message>
        <source>Warning! Unable to validate local time</source>
        <translation>¡Atención! No se puede validar la hora local</translation>
    </message>
    <message>
        <source>More than 7 days passed since last working connection to online time server

Local time accuracy is not confirmed, which could potentially result in wrong time-based passwords:
generate anyway?</source>
        <translation>Han pasado más de 7 días desde la última conexión correcta con el servidor de hora

La precisión de la hora local no está confirmada, lo que podría producir contraseñas basadas en el tiempo incorrectas:
¿generar de todos modos?</translation>
    </message>
    <message>
        <source>OTP auth card already exists</source>
        <translation>La ficha de autenticación OTP ya existe</translation>
    </message>
    <message>
        <source>You may overwrite it, create a similar one, or just use the existing one to generate a new OTP</source>
        <translation>Puedes sobrescribirla, crear una parecida o simplemente usar la existente para generar un nuevo OTP</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Create another</source>
        <translation>Crear otra</translation>
    </message>
    <message>
        <source>OTP from existing</source>
        <translation>OTP de la existente</translation>
    </message>
    <message>
        <source>Master password changed, but the key files are switched only when the vault is next opened</source>
        <translation>Contraseña maestra cambiada, pero los archivos de claves solo se sustituirán la próxima vez que se abra la caja fuerte</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your master password is weak: it could be guessed in a short time.&lt;/p&gt;&lt;FONT SIZE=+1&gt;We recommend to change your password (in Settings)&lt;/FONT&gt;&lt;p&gt;Open the settings now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tu contraseña maestra es débil: podría adivinarse en poco tiempo.&lt;/p&gt;&lt;FONT SIZE=+1&gt;Te recomendamos cambiar la contraseña (en Ajustes)&lt;/FONT&gt;&lt;p&gt;¿Abrir los ajustes ahora?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Error interno: no se pueden guardar los ajustes</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Cuenta de sincronización...</translation>
    </message>
    <message>
        <source>Sync log...</source>
        <translation>Registro de sincronización...</translation>
    </message>
    <message>
        <source>KIVO Sync: Master Password needed</source>
        <translation>Sincronización de KIVO: se necesita la contraseña maestra</translation>
    </message>
    <message>
        <source>Card lists</source>
        <translation>Listas de fichas</translation>
    </message>
    <message>
        <source>Lists the cards by category or by tag</source>
        <translation>Muestra las fichas por categoría o por etiqueta</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Choose a category to list its cards</source>
        <translation>Elige una categoría para ver sus fichas</translation>
    </message>
    <message>
        <source>Choose a tag to list its cards</source>
        <translation>Elige una etiqueta para ver sus fichas</translation>
    </message>
    <message>
        <source>Choose a card to show it</source>
        <translation>Elige una ficha para mostrarla</translation>
    </message>
    <message>
        <source>Adds the cards of a CSV file</source>
        <translation>Añade las fichas de un archivo CSV</translation>
    </message>
    <message>
        <source>Writes the cards to a CSV file, encrypted if you wish</source>
        <translation>Escribe las fichas en un archivo CSV, cifrado si lo deseas</translation>
    </message>
    <message>
        <source>Reads an authentication, challenge or enrollment code</source>
        <translation>Lee un código de autenticación, de desafío o de registro</translation>
    </message>
    <message>
        <source>Exchanges the cards with your sync server</source>
        <translation>Intercambia las fichas con tu servidor de sincronización</translation>
    </message>
    <message>
        <source>Replaces the clipboard text with an encrypted message</source>
        <translation>Sustituye el texto del portapapeles por un mensaje cifrado</translation>
    </message>
    <message>
        <source>Decrypts the message on the clipboard</source>
        <translation>Descifra el mensaje del portapapeles</translation>
    </message>
    <message>
        <source>Opens the settings</source>
        <translation>Abre los ajustes</translation>
    </message>
    <message>
        <source>Shows the latest news</source>
        <translation>Muestra las últimas noticias</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>KIVO web site</source>
        <translation>Sitio web de KIVO</translation>
    </message>
</context>
<context>
    <name>MigrationReader</name>
    <message>
        <source>Authenticator export: more than %1 accounts; nothing was imported</source>
        <translation>Exportación del autenticador: más de %1 cuentas; no se ha importado nada</translation>
    </message>
    <message>
        <source>Authenticator export: the code lists no accounts</source>
        <translation>Exportación del autenticador: el código no contiene ninguna cuenta</translation>
    </message>
    <message>
        <source>Authenticator export: the code is damaged or incomplete</source>
        <translation>Exportación del autenticador: el código está dañado o incompleto</translation>
    </message>
</context>
<context>
    <name>NetSync</name>
    <message>
        <source>Sync error: internal error</source>
        <translation>Error de sincronización: error interno</translation>
    </message>
    <message>
        <source>Sync server error (communication aborted)</source>
        <translation>Error del servidor de sincronización (comunicación interrumpida)</translation>
    </message>
    <message>
        <source>Server error (bad challenge)</source>
        <translation>Error del servidor (desafío no válido)</translation>
    </message>
    <message>
        <source>Server error (no timestamp)</source>
        <translation>Error del servidor (sin marca de tiempo)</translation>
    </message>
    <message>
        <source>Sync error: device time is too much different from server time</source>
        <translation>Error de sincronización: la hora del dispositivo es demasiado distinta de la del servidor</translation>
    </message>
    <message>
        <source>Sync error: MP different between devices</source>
        <translation>Error de sincronización: MP distinta entre dispositivos</translation>
    </message>
    <message>
        <source>Sync error: server error</source>
        <translation>Error de sincronización: error del servidor</translation>
    </message>
    <message>
        <source>Sync error: user did not supply the Master Password</source>
        <translation>Error de sincronización: el usuario no proporcionó la contraseña maestra</translation>
    </message>
    <message>
        <source>Sync error: MP not supplied</source>
        <translation>Error de sincronización: MP no proporcionada</translation>
    </message>
    <message>
        <source>Sync error: key error</source>
        <translation>Error de sincronización: error de clave</translation>
    </message>
    <message>
        <source>STEP32 internal error (wrong Response)</source>
        <translation>Error interno STEP32 (respuesta incorrecta)</translation>
    </message>
    <message>
        <source>Server error (wrong OPER)</source>
        <translation>Error del servidor (OPER incorrecto)</translation>
    </message>
    <message>
        <source>STEP31 internal error</source>
        <translation>Error interno STEP31</translation>
    </message>
    <message>
        <source>STEP42 internal error (wrong Response)</source>
        <translation>Error interno STEP42 (respuesta incorrecta)</translation>
    </message>
    <message>
        <source>Server error (no card)</source>
        <translation>Error del servidor (sin ficha)</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52a): </source>
        <translation>Sincronización correcta (salvo STEP52a): </translation>
    </message>
    <message>
        <source> cards synced</source>
        <translation> fichas sincronizadas</translation>
    </message>
    <message>
        <source>Sync OK (except STEP52b): </source>
        <translation>Sincronización correcta (salvo STEP52b): </translation>
    </message>
    <message>
        <source>Sync OK: </source>
        <translation>Sincronización correcta: </translation>
    </message>
    <message>
        <source>Sync timeout</source>
        <translation>Tiempo de sincronización agotado</translation>
    </message>
    <message>
        <source>Sync timeout. Partial sync: </source>
        <translation>Tiempo de sincronización agotado. Sincronización parcial: </translation>
    </message>
    <message>
        <source>Sync timeout (st31). Partial sync completed: </source>
        <translation>Tiempo de sincronización agotado (st31). Sincronización parcial completada: </translation>
    </message>
    <message>
        <source>Sync timeout (st41)</source>
        <translation>Tiempo de sincronización agotado (st41)</translation>
    </message>
    <message>
        <source>Sync timeout st41). Partial sync completed: </source>
        <translation>Tiempo de sincronización agotado st41). Sincronización parcial completada: </translation>
    </message>
    <message>
        <source>Sync error from server: </source>
        <translation>Error de sincronización del servidor: </translation>
    </message>
    <message>
        <source>Protocol error</source>
        <translation>Error de protocolo</translation>
    </message>
    <message>
        <source>Server busy</source>
        <translation>Servidor ocupado</translation>
    </message>
    <message>
        <source>User data have been deleted</source>
        <translation>Los datos del usuario se han eliminado</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>Sync error: device time is too different from server time</source>
        <translation>Error de sincronización: la hora del dispositivo es demasiado distinta de la del servidor</translation>
    </message>
    <message>
        <source>Sync error: last sync date/time is wrong</source>
        <translation>Error de sincronización: la fecha/hora de la última sincronización es incorrecta</translation>
    </message>
    <message>
        <source>Sync error: bad card</source>
        <translation>Error de sincronización: ficha no válida</translation>
    </message>
    <message>
        <source>Sync error: wrong number of cards</source>
        <translation>Error de sincronización: número de fichas incorrecto</translation>
    </message>
    <message>
        <source>Sync error: wrong transaction ID</source>
        <translation>Error de sincronización: ID de transacción incorrecto</translation>
    </message>
    <message>
        <source>Sync error: unsupported protocol. Please update the application</source>
        <translation>Error de sincronización: protocolo no compatible. Actualiza la aplicación</translation>
    </message>
    <message>
        <source>Sync error: already connected. Please wait 30s before retrying</source>
        <translation>Error de sincronización: ya conectado. Espera 30 s antes de volver a intentarlo</translation>
    </message>
    <message>
        <source>Sync error: wrong operation</source>
        <translation>Error de sincronización: operación incorrecta</translation>
    </message>
    <message>
        <source>Sync error: bad sync user/password. Please check the user name and password of your sync account</source>
        <translation>Error de sincronización: usuario/contraseña de sincronización incorrectos. Comprueba el nombre de usuario y la contraseña de tu cuenta de sincronización</translation>
    </message>
    <message>
        <source>Sync error: missing parameter</source>
        <translation>Error de sincronización: falta un parámetro</translation>
    </message>
    <message>
        <source>Sync error: wrong time</source>
        <translation>Error de sincronización: hora incorrecta</translation>
    </message>
    <message>
        <source>Sync error: transaction error</source>
        <translation>Error de sincronización: error de transacción</translation>
    </message>
    <message>
        <source>Bad application version</source>
        <translation>Versión de la aplicación no válida</translation>
    </message>
    <message>
        <source>Internal error: error code=</source>
        <translation>Error interno: código de error=</translation>
    </message>
    <message>
        <source>STEP32 error. Try updating the application to a newer version</source>
        <translation>Error STEP32. Prueba a actualizar la aplicación a una versión más reciente</translation>
    </message>
    <message>
        <source>STEP32 internal error. Try updating the application to a newer version</source>
        <translation>Error interno STEP32. Prueba a actualizar la aplicación a una versión más reciente</translation>
    </message>
    <message>
        <source>STEP 32 Server error (empty ack)</source>
        <translation>STEP 32 Error del servidor (confirmación vacía)</translation>
    </message>
    <message>
        <source>STEP 32 Server error (unknown card: </source>
        <translation>STEP 32 Error del servidor (ficha desconocida: </translation>
    </message>
    <message>
        <source>STEP 32 Server error (malformed timestamp)</source>
        <translation>STEP 32 Error del servidor (marca de tiempo mal formada)</translation>
    </message>
    <message>
        <source>Card error. Server error </source>
        <translation>Error de ficha. Error del servidor </translation>
    </message>
    <message>
        <source> on card </source>
        <translation> en la ficha </translation>
    </message>
    <message>
        <source>Unmanaged card error. Server error </source>
        <translation>Error de ficha no gestionado. Error del servidor </translation>
    </message>
    <message>
        <source>STEP 32 Server error (wrong status)</source>
        <translation>STEP 32 Error del servidor (estado incorrecto)</translation>
    </message>
    <message>
        <source>Server error (bad card id)</source>
        <translation>Error del servidor (ID de ficha no válido)</translation>
    </message>
</context>
<context>
    <name>NewsController</name>
    <message>
        <source>Internal error: Toolbar not found</source>
        <translation>Error interno: no se encuentra la barra de herramientas</translation>
    </message>
    <message>
        <source>Internal error: News button not found</source>
        <translation>Error interno: no se encuentra el botón de noticias</translation>
    </message>
</context>
<context>
    <name>NewsDialog</name>
    <message>
        <source>KIVO News</source>
        <translation>Noticias de KIVO</translation>
    </message>
</context>
<context>
    <name>NewsDownloader</name>
    <message>
        <source>Network error: </source>
        <translation>Error de red: </translation>
    </message>
    <message>
        <source>Zero-length news file</source>
        <translation>Archivo de noticias vacío</translation>
    </message>
    <message>
        <source>Unable to write news file</source>
        <translation>No se puede escribir el archivo de noticias</translation>
    </message>
</context>
<context>
    <name>OTPResponseDialog</name>
    <message>
        <source>Authorization request from: </source>
        <translation>Solicitud de autorización de: </translation>
    </message>
    <message>
        <source> for user </source>
        <translation> para el usuario </translation>
    </message>
    <message>
        <source>Internal error: invalid field</source>
        <translation>Error interno: campo no válido</translation>
    </message>
    <message>
        <source>Response: </source>
        <translation>Respuesta: </translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: invalid input field</source>
        <translation>Error interno: campo de entrada no válido</translation>
    </message>
    <message>
        <source>User input required: </source>
        <translation>Se requiere una entrada del usuario: </translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Error interno: la ficha no es de tipo OTP</translation>
    </message>
    <message>
        <source>Internal error: OTP response field not found</source>
        <translation>Error interno: no se encuentra el campo de respuesta OTP</translation>
    </message>
    <message>
        <source>Internal error: invalid OTP data</source>
        <translation>Error interno: datos OTP no válidos</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=+1&gt;Password has been copied to clipboard&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font size=+1&gt;La contraseña se ha copiado al portapapeles&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>OtpRow</name>
    <message>
        <source>Next OTP</source>
        <translation>Siguiente OTP</translation>
    </message>
    <message>
        <source>Generate next password</source>
        <translation>Generar la siguiente contraseña</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>Quedan %1 s</translation>
    </message>
    <message>
        <source>KIVO</source>
        <translation>KIVO</translation>
    </message>
    <message>
        <source>Internal error: card not of OTP type</source>
        <translation>Error interno: la ficha no es de tipo OTP</translation>
    </message>
    <message>
        <source>Internal error: could not update OTP counter</source>
        <translation>Error interno: no se pudo actualizar el contador OTP</translation>
    </message>
    <message>
        <source>OTP copied to clipboard</source>
        <translation>OTP copiado al portapapeles</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Contraseña de un solo uso</translation>
    </message>
    <message>
        <source>Press &quot;Next OTP&quot; for a password</source>
        <translation>Pulsa &quot;Siguiente OTP&quot; para obtener una contraseña</translation>
    </message>
    <message>
        <source>Valid until the next one is made</source>
        <translation>Válida hasta que se genere otra</translation>
    </message>
</context>
<context>
    <name>PasswordChoiceRules</name>
    <message>
        <source>Warning: passwords do not match</source>
        <translation>Atención: las contraseñas no coinciden</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>Please select at least a charset</source>
        <translation>Selecciona al menos un juego de caracteres</translation>
    </message>
    <message>
        <source>Password too short for selected charsets</source>
        <translation>Contraseña demasiado corta para los juegos de caracteres elegidos</translation>
    </message>
    <message>
        <source>Please enter a valid password length (1-</source>
        <translation>Introduce una longitud de contraseña válida (1-</translation>
    </message>
    <message>
        <source>Please enter at least one symbol</source>
        <translation>Introduce al menos un símbolo</translation>
    </message>
    <message>
        <source>Internal error: no random numbers available</source>
        <translation>Error interno: no hay números aleatorios disponibles</translation>
    </message>
</context>
<context>
    <name>PreferenceScales</name>
    <message>
        <source>3 minutes</source>
        <translation>3 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 horas</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Delete all data after 3 errors</source>
        <translation>Borrar todos los datos tras 3 errores</translation>
    </message>
    <message>
        <source>Delete all data after 4 errors</source>
        <translation>Borrar todos los datos tras 4 errores</translation>
    </message>
    <message>
        <source>Delete all data after 5 errors</source>
        <translation>Borrar todos los datos tras 5 errores</translation>
    </message>
    <message>
        <source>Delete all data after 6 errors</source>
        <translation>Borrar todos los datos tras 6 errores</translation>
    </message>
    <message>
        <source>Delete all data after 10 errors</source>
        <translation>Borrar todos los datos tras 10 errores</translation>
    </message>
    <message>
        <source>Never delete data</source>
        <translation>No borrar nunca los datos</translation>
    </message>
</context>
<context>
    <name>PwdStrength</name>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Password too short&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Contraseña demasiado corta&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak!&lt;br&gt;Please pick characters from different sets like</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;¡Esta contraseña es demasiado débil!&lt;br&gt;Elige caracteres de juegos distintos, como</translation>
    </message>
    <message>
        <source>a..z, A..Z, 0..9, symbols: </source>
        <translation>a..z, A..Z, 0..9, símbolos: </translation>
    </message>
    <message>
        <source>read more</source>
        <translation>más información</translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;This password is too weak: insufficient data protection!</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=red&gt;Esta contraseña es demasiado débil: ¡protección de datos insuficiente!</translation>
    </message>
    <message>
        <source>Just using brute-force (not even a dictionary!), your password would be cracked in </source>
        <translation>Solo con fuerza bruta (¡ni siquiera con un diccionario!), tu contraseña se descifraría en </translation>
    </message>
    <message>
        <source> LESS THAN ONE SECOND with commonly-available technology: </source>
        <translation> MENOS DE UN SEGUNDO con la tecnología al alcance de cualquiera: </translation>
    </message>
    <message>
        <source> seconds, with commonly-available technology: </source>
        <translation> segundos, con la tecnología al alcance de cualquiera: </translation>
    </message>
    <message>
        <source> minutes, with commonly-available technology: </source>
        <translation> minutos, con la tecnología al alcance de cualquiera: </translation>
    </message>
    <message>
        <source> hours, with commonly-available technology: </source>
        <translation> horas, con la tecnología al alcance de cualquiera: </translation>
    </message>
    <message>
        <source> days, with commonly-available technology: </source>
        <translation> días, con la tecnología al alcance de cualquiera: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;Password strength is only average;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=orange&gt;La solidez de la contraseña es solo media;</translation>
    </message>
    <message>
        <source>just using brute-force (not even a dictionary!), your password may be cracked in </source>
        <translation>solo con fuerza bruta (¡ni siquiera con un diccionario!), tu contraseña podría descifrarse en </translation>
    </message>
    <message>
        <source> years, with commonly-available technology: </source>
        <translation> años, con la tecnología al alcance de cualquiera: </translation>
    </message>
    <message>
        <source>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;Password strength is ok!&lt;br/&gt;</source>
        <translation>&lt;p align=justify&gt;&lt;b&gt;&lt;font color=green&gt;¡La solidez de la contraseña es buena!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your password would take </source>
        <translation>Descifrar tu contraseña llevaría </translation>
    </message>
    <message>
        <source> more than 1000 years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> más de 1000 años con la tecnología al alcance de cualquiera&lt;br/&gt; </translation>
    </message>
    <message>
        <source> years to be cracked with commonly-available technology&lt;br/&gt; </source>
        <translation> años con la tecnología al alcance de cualquiera&lt;br/&gt; </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>QuickCypherDialog</name>
    <message>
        <source>Encrypt clipboard text</source>
        <translation>Cifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Decrypt clipboard text</source>
        <translation>Descifrar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Clipboard content to be encrypted (editable)</source>
        <translation>Contenido del portapapeles que se va a cifrar (editable)</translation>
    </message>
    <message>
        <source>Clipboard content to be decrypted (editable)</source>
        <translation>Contenido del portapapeles que se va a descifrar (editable)</translation>
    </message>
    <message>
        <source>Encryption key:</source>
        <translation>Clave de cifrado:</translation>
    </message>
    <message>
        <source>Decryption key:</source>
        <translation>Clave de descifrado:</translation>
    </message>
    <message>
        <source>Internal error: form element not found</source>
        <translation>Error interno: elemento del formulario no encontrado</translation>
    </message>
    <message>
        <source>Empty content: unable to proceed</source>
        <translation>Contenido vacío: no se puede continuar</translation>
    </message>
    <message>
        <source>No key: unable to proceed</source>
        <translation>No hay clave: no se puede continuar</translation>
    </message>
</context>
<context>
    <name>SQCodeDialog</name>
    <message>
        <source>Please paste the authentication code (or drag&amp;drop its image)</source>
        <translation>Pega el código de autenticación (o arrastra y suelta su imagen)</translation>
    </message>
    <message>
        <source>Authentication code is wrong or incomplete</source>
        <translation>El código de autenticación es incorrecto o está incompleto</translation>
    </message>
    <message>
        <source>Invalid authentication code</source>
        <translation>Código de autenticación no válido</translation>
    </message>
    <message>
        <source>Please paste challenge code (or drag&amp;drop its image)</source>
        <translation>Pega el código de desafío (o arrastra y suelta su imagen)</translation>
    </message>
    <message>
        <source>Challenge code is wrong or incomplete</source>
        <translation>El código de desafío es incorrecto o está incompleto</translation>
    </message>
    <message>
        <source>Invalid challenge code</source>
        <translation>Código de desafío no válido</translation>
    </message>
    <message>
        <source>Please paste the enrollment code (or drag&amp;drop its image)</source>
        <translation>Pega el código de registro (o arrastra y suelta su imagen)</translation>
    </message>
    <message>
        <source>Enrollment code is wrong or incomplete</source>
        <translation>El código de registro es incorrecto o está incompleto</translation>
    </message>
    <message>
        <source>Please insert the enrollment password</source>
        <translation>Introduce la contraseña de registro</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check password</source>
        <translation>Decodificación fallida: comprueba la contraseña</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code</source>
        <translation>Decodificación fallida: comprueba el código de registro</translation>
    </message>
    <message>
        <source>Unsuccessful decoding: please check enrollment code and password</source>
        <translation>Decodificación fallida: comprueba el código de registro y la contraseña</translation>
    </message>
    <message>
        <source>Invalid enrollment code</source>
        <translation>Código de registro no válido</translation>
    </message>
    <message>
        <source>Please paste QRCode content (or drag&amp;drop its image)</source>
        <translation>Pega el contenido del QRCode (o arrastra y suelta su imagen)</translation>
    </message>
    <message>
        <source>Code content is wrong or incomplete</source>
        <translation>El contenido del código es incorrecto o está incompleto</translation>
    </message>
    <message>
        <source>OTP authenticator: incorrect Key URI Format</source>
        <translation>Autenticador OTP: formato de Key URI incorrecto</translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported algorithm </source>
        <translation>Autenticador OTP: algoritmo no compatible </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported TOTP period </source>
        <translation>Autenticador OTP: periodo TOTP no compatible </translation>
    </message>
    <message>
        <source>OTP authenticator: unsupported code type </source>
        <translation>Autenticador OTP: tipo de código no compatible </translation>
    </message>
    <message>
        <source>

Only SHA1 codes with a 30-second period can be used here: please ask the support of the service that issued the code for a compatible one.</source>
        <translation>

Aquí solo se pueden usar códigos SHA1 con un periodo de 30 segundos: pide al soporte del servicio que emitió el código uno compatible.</translation>
    </message>
    <message>
        <source>SQ Authentication Code</source>
        <translation>Código de autenticación SQ</translation>
    </message>
    <message>
        <source>SQ Challenge Code</source>
        <translation>Código de desafío SQ</translation>
    </message>
    <message>
        <source>SQ Enrollment Code</source>
        <translation>Código de registro SQ</translation>
    </message>
    <message>
        <source>QR Authenticator Code</source>
        <translation>Código de autenticador QR</translation>
    </message>
    <message>
        <source>Authenticator Export</source>
        <translation>Exportación del autenticador</translation>
    </message>
    <message>
        <source>The image is too large (%1 x %2 pixels) to look for a code in it</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles) para buscar un código en ella</translation>
    </message>
    <message>
        <source>Enter SQCode / QRAuth</source>
        <translation>Introducir SQCode / QRAuth</translation>
    </message>
    <message>
        <source>Paste the code, or drag and drop its QR image here:</source>
        <translation>Pega el código, o arrastra y suelta aquí su imagen QR:</translation>
    </message>
    <message>
        <source>Please copy/paste or drag&amp;drop a valid SQCode/QRAuth</source>
        <translation>Copia y pega o arrastra y suelta un SQCode/QRAuth válido</translation>
    </message>
    <message>
        <source>Enter unlocking password</source>
        <translation>Introduce la contraseña de desbloqueo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Internal error: settings keys/values mismatch</source>
        <translation>Error interno: claves/valores de los ajustes no coinciden</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la caja fuerte está en uso por %1</translation>
    </message>
    <message>
        <source> Filename: </source>
        <translation> Nombre de archivo: </translation>
    </message>
    <message>
        <source>Unable to write pre-flight settings</source>
        <translation>No se pueden escribir los ajustes de arranque</translation>
    </message>
    <message>
        <source>No existing settings: defaults used</source>
        <translation>No hay ajustes existentes: se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>Internal error reading settings: defaults used (but not saved)</source>
        <translation>Error interno al leer los ajustes: se usan los valores predeterminados (pero no se guardan)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and preferences</source>
        <translation>Ajustes y preferencias</translation>
    </message>
    <message>
        <source>GENERAL INFO</source>
        <translation>INFORMACIÓN GENERAL</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>eMail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Declaration sentence / password hint</source>
        <translation>Frase de reconocimiento / pista de la contraseña</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SEGURIDAD</translation>
    </message>
    <message>
        <source>Change Master Password</source>
        <translation>Cambiar la contraseña maestra</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>Session timeout:
lock application after</source>
        <translation>Tiempo de espera de la sesión:
bloquear la aplicación tras</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Copied passwords leave the clipboard after this time; 0 keeps them</source>
        <translation>Las contraseñas copiadas salen del portapapeles tras este tiempo; 0 las conserva</translation>
    </message>
    <message>
        <source>Clear copied secrets
from the clipboard after</source>
        <translation>Borrar los secretos copiados
del portapapeles tras</translation>
    </message>
    <message>
        <source>Max password errors
before wiping data:</source>
        <translation>Máximo de errores de contraseña
antes de borrar los datos:</translation>
    </message>
    <message>
        <source>BACKUP AND SYNC</source>
        <translation>COPIA DE SEGURIDAD Y SINCRONIZACIÓN</translation>
    </message>
    <message>
        <source>Sync account...</source>
        <translation>Cuenta de sincronización...</translation>
    </message>
    <message>
        <source>Sync user</source>
        <translation>Usuario de sincronización</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activar la sincronización automática</translation>
    </message>
    <message>
        <source>Auto sync</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostrar el registro</translation>
    </message>
    <message>
        <source>Sync log</source>
        <translation>Registro de sincronización</translation>
    </message>
    <message>
        <source>INFORMATIONS</source>
        <translation>INFORMACIÓN</translation>
    </message>
    <message>
        <source>Show EULA</source>
        <translation>Mostrar el EULA</translation>
    </message>
    <message>
        <source>License Rules</source>
        <translation>Condiciones de la licencia</translation>
    </message>
    <message>
        <source>Master Password was not changed</source>
        <translation>La contraseña maestra no se ha cambiado</translation>
    </message>
    <message>
        <source>Save settings to enable new Master Password</source>
        <translation>Guarda los ajustes para activar la nueva contraseña maestra</translation>
    </message>
    <message>
        <source>Internal error: could not save declaration sentence</source>
        <translation>Error interno: no se pudo guardar la frase de reconocimiento</translation>
    </message>
    <message>
        <source>Internal error: cannot save settings</source>
        <translation>Error interno: no se pueden guardar los ajustes</translation>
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
        <translation>Error: no se pudo crear la carpeta de datos</translation>
    </message>
    <message>
        <source>User data deleted after %1 failed attempts</source>
        <translation>Datos del usuario eliminados tras %1 intentos fallidos</translation>
    </message>
    <message>
        <source>Error: wrong password
Only %1 attempts left before wiping all data!
Try again?</source>
        <translation>Error: contraseña incorrecta
¡Solo quedan %1 intentos antes de borrar todos los datos!
¿Intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Error: wrong password. Try again?</source>
        <translation>Error: contraseña incorrecta. ¿Intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Reset password (and data)</source>
        <translation>Restablecer la contraseña (y los datos)</translation>
    </message>
    <message>
        <source>By resetting your Master Password, you WILL LOSE ALL YOUR DATA!
Are you sure?</source>
        <translation>Si restableces tu contraseña maestra, ¡PERDERÁS TODOS TUS DATOS!
¿Estás seguro?</translation>
    </message>
    <message>
        <source>Master password and user data deleted</source>
        <translation>Contraseña maestra y datos del usuario eliminados</translation>
    </message>
</context>
<context>
    <name>SuggestPasswordDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Generar contraseña</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Longitud de la contraseña:</translation>
    </message>
    <message>
        <source>Custom
(max. 64)</source>
        <translation>Personalizada
(máx. 64)</translation>
    </message>
    <message>
        <source>Character set:</source>
        <translation>Juego de caracteres:</translation>
    </message>
    <message>
        <source>Symbols:</source>
        <translation>Símbolos:</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Internal error: can&apos;t find symbols field</source>
        <translation>Error interno: no se encuentra el campo de símbolos</translation>
    </message>
</context>
<context>
    <name>SyncAccountDialog</name>
    <message>
        <source>Sync account</source>
        <translation>Cuenta de sincronización</translation>
    </message>
    <message>
        <source>(a CA certificate is stored; choose a file to replace it)</source>
        <translation>(hay un certificado de CA guardado; elige un archivo para sustituirlo)</translation>
    </message>
    <message>
        <source>(none: the system&apos;s certificate authorities)</source>
        <translation>(ninguno: las autoridades de certificación del sistema)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Server (https://HOST[:PORT])</source>
        <translation>Servidor (https://HOST[:PUERTO])</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>Archivo del certificado de la CA</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificado de la CA</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificados (*.pem *.crt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The server must be given as https://HOST or https://HOST:PORT</source>
        <translation>El servidor debe indicarse como https://HOST o https://HOST:PUERTO</translation>
    </message>
    <message>
        <source>Please insert the user name and the password of the sync account</source>
        <translation>Introduce el nombre de usuario y la contraseña de la cuenta de sincronización</translation>
    </message>
    <message>
        <source>The file holds no PEM certificate</source>
        <translation>El archivo no contiene ningún certificado PEM</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>No se pueden guardar los ajustes: comprueba la instalación</translation>
    </message>
</context>
<context>
    <name>SyncTransport</name>
    <message>
        <source>Internal error: can&apos;t open CA certificate</source>
        <translation>Error interno: no se puede abrir el certificado de la CA</translation>
    </message>
    <message>
        <source>Sync error: no reply from server</source>
        <translation>Error de sincronización: sin respuesta del servidor</translation>
    </message>
    <message>
        <source>Sync error: </source>
        <translation>Error de sincronización: </translation>
    </message>
    <message>
        <source> after step </source>
        <translation> después del paso </translation>
    </message>
    <message>
        <source>Network error </source>
        <translation>Error de red </translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Error SSL: </translation>
    </message>
</context>
<context>
    <name>TagsDialog</name>
    <message>
        <source>Select tags</source>
        <translation>Seleccionar etiquetas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UnlockPolicy</name>
    <message>
        <source>there is no vault in this folder</source>
        <translation>no hay ninguna caja fuerte en esta carpeta</translation>
    </message>
    <message>
        <source>the key files of this vault are damaged</source>
        <translation>los archivos de claves de esta caja fuerte están dañados</translation>
    </message>
    <message>
        <source>this attempt cannot be recorded: the vault folder is not writable</source>
        <translation>no se puede registrar este intento: la carpeta de la caja fuerte no admite escritura</translation>
    </message>
    <message>
        <source>the vault is in use by %1</source>
        <translation>la caja fuerte está en uso por %1</translation>
    </message>
</context>
<context>
    <name>VaultSync</name>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Error interno: no se pueden guardar las fichas tras la sincronización/copia de seguridad</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Error interno al guardar los objetos criptográficos</translation>
    </message>
</context>
<context>
    <name>WindowSync</name>
    <message>
        <source>No sync account yet: set the server, user name and password under File &gt; Sync account</source>
        <translation>Aún no hay cuenta de sincronización: indica el servidor, el nombre de usuario y la contraseña en Archivo &gt; Cuenta de sincronización</translation>
    </message>
    <message>
        <source>The sync account is not usable: set it again under File &gt; Sync account</source>
        <translation>La cuenta de sincronización no se puede usar: configúrala de nuevo en Archivo &gt; Cuenta de sincronización</translation>
    </message>
    <message>
        <source>Internal error: unable to read the cards for sync/backup</source>
        <translation>Error interno: no se pueden leer las fichas para la sincronización/copia de seguridad</translation>
    </message>
    <message>
        <source>Sync running...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Error during last sync</source>
        <translation>Error en la última sincronización</translation>
    </message>
    <message>
        <source>Error in sync/backup. Code = </source>
        <translation>Error en la sincronización/copia de seguridad. Código = </translation>
    </message>
    <message>
        <source> , message = </source>
        <translation> , mensaje = </translation>
    </message>
    <message>
        <source> Please retry later</source>
        <translation> Vuelve a intentarlo más tarde</translation>
    </message>
    <message>
        <source>Internal error storing cryptographic objects</source>
        <translation>Error interno al guardar los objetos criptográficos</translation>
    </message>
    <message>
        <source>Unable to save settings: please check your installation</source>
        <translation>No se pueden guardar los ajustes: comprueba la instalación</translation>
    </message>
    <message>
        <source>New keys received: syncing again</source>
        <translation>Nuevas claves recibidas: sincronizando de nuevo</translation>
    </message>
    <message>
        <source>Internal error: unable to save cards after sync/backup</source>
        <translation>Error interno: no se pueden guardar las fichas tras la sincronización/copia de seguridad</translation>
    </message>
    <message>
        <source>Last backup: </source>
        <translation>Última copia de seguridad: </translation>
    </message>
    <message>
        <source>Sync partly done (time-out): run it again to finish</source>
        <translation>Sincronización parcial (tiempo agotado): vuelve a ejecutarla para terminarla</translation>
    </message>
    <message>
        <source>Sync completed
New last sync timestamp = </source>
        <translation>Sincronización completada
Nueva marca de tiempo de la última sincronización = </translation>
    </message>
</context>
</TS>
