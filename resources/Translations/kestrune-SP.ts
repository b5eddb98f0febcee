<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Un gestor y acelerador de descargas completo y avanzado,
 multihilo y multisegmento</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Página web&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Los desarrolladores de KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Desarrolladores&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;El equipo de KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Traducciones&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Los traductores de KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Hecho con&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;El kit de herramientas Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;KestRune se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR.&lt;/p&gt;&lt;p&gt;Utiliza el kit de herramientas Qt, disponible bajo la GNU Lesser General Public License versión 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Añadir URL espejo</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Cada enlace debe estar en una línea distinta.
 Asegúrese de que todos los enlaces apuntan al mismo archivo; de lo contrario, el archivo descargado quedará dañado.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Añadir sitio</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Sitio web :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Usuario :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Contraseña :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookies :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opcional]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Se requiere autenticación</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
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
        <source>Authentication Failed!</source>
        <translation>¡Error de autenticación!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Descarga por lotes</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Total de enlaces :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Máximo de descargas simultáneas :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Descarga por lotes :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation>http://www.example.com/file*.flv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Dígitos:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Añadir URL de Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filtros :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimidos</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Total de enlaces: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>¡URL no válida!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>¡El patrón da demasiados enlaces!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>¡Demasiados enlaces! Se muestran los %1 primeros.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Poner en cola</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configuración de la integración con navegadores</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Para integrar el gestor de descargas KestRune con Firefox, Google Chrome y Opera debe instalar las extensiones correspondientes. Los botones de abajo le llevarán a la página de descarga de cada extensión.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Para evitar que KestRune se haga cargo de una descarga tras instalar las extensiones, mantenga pulsada la tecla &amp;quot;F&amp;quot; o &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>Información de la descarga</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Icono no disponible</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Información de la descarga :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referente:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>No se puede usar el proxy configurado para %1</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>¡Espacio en disco insuficiente!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>¡Error de archivo!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Error SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Redirección sin destino (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Destino de redirección no admitido: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Reintento: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>En pausa... (Reintentos agotados: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Reintentando ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>El servidor no responde</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>El servidor no terminó de enviar sus cabeceras a tiempo</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>¡No se puede crear el archivo!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>¡Espacio en disco insuficiente!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>¡Falta el archivo!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>El servidor no admite reanudar</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>¡Demasiadas redirecciones!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (sin reanudación)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>¡Error de archivo!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>El archivo cambia continuamente en el servidor</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Una carpeta en el camino al archivo es un enlace creado por otro usuario: ¡no se ha escrito nada!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Una carpeta en el camino al archivo pertenece a otro usuario y otros pueden escribir en ella: ¡no se ha escrito nada!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>No se puede recortar el archivo a su tamaño: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>No se puede escribir el archivo en el disco: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>No se pudo anotar el archivo en el archivo de estado de los segmentos (%1): ¡no se escribió nada en él!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>La dirección FTP no es válida.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>La dirección FTP contiene un carácter de control (como un salto de línea) en su ruta o en su usuario; no se ha usado.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>La dirección FTP contiene una barra codificada en su ruta; FTP no puede solicitar un nombre así, por lo que no se ha usado.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>El servidor FTP no respondió a tiempo</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>El servidor FTP cerró la conexión</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>El servidor FTP envió una respuesta que no se puede leer</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>El servidor FTP rechazó la conexión: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>El servidor FTP rechazó las transferencias binarias: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>El servidor FTP no ofrece conexión de datos pasiva: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>El servidor FTP no puede reanudar una transferencia: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Error al descargar %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Falló el inicio de sesión en %1: se requiere autenticación</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>Falló la conexión de datos FTP: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>El servidor FTP envió más datos que los %1 bytes anunciados</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>El servidor FTP terminó la transferencia tras %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>El servidor FTP envió una línea de respuesta de más de %1 bytes</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Obtener archivo HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>¡URL no válida!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Descargando ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>¡La página es demasiado grande!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>¡El servidor no respondió a tiempo!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Capturador</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>su descarga ya había eliminado su propio archivo</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>su descarga no ha creado ningún archivo</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>no es el archivo que su descarga dejó allí</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>el archivo propio de su descarga es %1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation>bytes/s</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source> second</source>
        <translation> segundo</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> segundo</numerusform>
            <numerusform> segundos</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> minuto </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> minuto </numerusform>
            <numerusform> minutos </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> s</numerusform>
            <numerusform> s</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> hora </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> hora </numerusform>
            <numerusform> horas </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> min</numerusform>
            <numerusform> min</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> día </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> día </numerusform>
            <numerusform> días </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>No se admite el tipo de proxy %1 elegido en las preferencias</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>No se admite el tipo de proxy %1 indicado en %2</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>No hay ninguna dirección de proxy configurada en las preferencias</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>No se puede leer la dirección del proxy elegida en las preferencias</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>No se puede leer la dirección del proxy indicada en %1</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>El proxy %1 elegido en las preferencias no puede transportar conexiones %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>El proxy %1 indicado en %2 no puede transportar conexiones %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Proxy de red</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integración con navegadores</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Gestor de sitios</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Pedir confirmación al cerrar</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Mostrar el icono flotante al iniciar</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Confirmar al eliminar todos los archivos</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Mostrar el diálogo de inicio de descarga</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Minimizar a la bandeja al iniciar</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Cerrar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Si el archivo ya existe :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Al completar las descargas :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Mostrar una notificación al completar las descargas</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Mostrar una notificación en caso de error</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Mostrar el diálogo de descarga completada</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Salir del gestor de descargas</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Ejecutar orden:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Máximo de segmentos por descarga :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Máximo de descargas simultáneas :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Tiempo de espera de la descarga :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 minutos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Reintentos automáticos :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Reintentar cada :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Máximo de reintentos :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Límite de velocidad :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Velocidad máxima de descarga :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Elija 0 KB/s para no limitar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitada</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Historial :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Recordar las descargas completadas</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Recordar las descargas canceladas/fallidas</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Borrar el historial de descargas</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Descargas por lotes :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>Agente de usuario :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Agente de usuario predeterminado :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Colores de fila alternos</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Barra de progreso sin degradado de color</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Modo de visualización :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Modo compacto</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Cambiar estilo :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Cambiar idioma :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Duración de las notificaciones :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 segundos</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 segundos</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Configurar proxy para Internet :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Usar el proxy del sistema</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Configuración manual del proxy</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Configuración del proxy :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Dirección: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation>HTTP/HTTPS</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Iniciar descargas programadas a las :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Iniciar la descarga a las :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Días :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Domingo         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Iniciar la descarga a las :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Detener todas las descargas a las :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Al terminar todas las tareas :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Cola :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Iniciar ahora</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Vigilar el portapapeles</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Activar el capturador de Youtube al iniciar</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configuración de la integración con navegadores</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Integración con navegadores :</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Google Chrome</source>
        <translation>Google Chrome</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Safari</source>
        <translation>Safari</translation>
    </message>
    <message>
        <source>Ignored file types :</source>
        <translation>Tipos de archivo ignorados :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Añada los tipos de archivo a ignorar separados por espacios :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sitio</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Carpeta de descarga predeterminada :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Guardar archivos en :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Todas las descargas en una sola carpeta</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Clasificar las descargas en carpetas separadas</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoría :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimidos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Extensiones de archivo de esta categoría :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Nota&lt;/strong&gt;: puede añadir más tipos de archivo separados por espacios</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferencias</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Cola</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; mantenga pulsada la tecla &amp;quot;Insert&amp;quot; o &amp;quot;F&amp;quot; para evitar que Kestrune se haga cargo de la descarga.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>El idioma elegido se aplicará cuando KestRune se inicie de nuevo.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>En %1, donde KestRune guarda el bloqueo que permite ejecutar una sola copia, hay algo que no es un archivo de bloqueo. Elimínelo e inicie KestRune de nuevo.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>KestRune no puede usar el bloqueo que permite ejecutar una sola copia, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>otros usuarios pueden entrar en ella, y eso no se puede cambiar</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>KestRune no puede usar su carpeta %1, que guarda el bloqueo que permite ejecutar una sola copia y las descargas que se le entregaron: %2. No se inició nada; vuelva a iniciar KestRune cuando la carpeta se pueda usar.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>credenciales de sitios</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Hay una actualización disponible de kestRune.
¿Desea descargarla? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>WidgetIcon</name>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
</context>
<context>
    <name>downCompleteDialog</name>
    <message>
        <source>Download Complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Tamaño del archivo :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Dirección :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Archivo guardado como :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Tamaño del archivo : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Gestor de descargas Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Todas las descargas</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidas</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminadas</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimidos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Iniciada el</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Terminada el</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Al completar las descargas</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Añadir URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar todas</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Capturador</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Captura vídeos flash de Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>Desde un archivo de texto</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>Desde un archivo HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Añadir Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>Desde un enlace HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Descarga por lotes</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Detener el programador</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Salir del gestor de descargas</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Añadir descarga por lotes</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Añadir URL de Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>¡No hay descargas activas!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>¡Kestrune se cerrará en 60 segundos!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Eliminar del disco       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Volver a descargar</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Copiar la URL de descarga   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Renovar la descarga   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Forzar la descarga   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba del todo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo del todo</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>¡Ilimitada!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Añadir un segmento   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Quitar un segmento   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Información de la descarga   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>¿Seguro que desea salir de KestRune?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation>Capturador de Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>¡Capturador activado!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>¡Capturador desactivado!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>¡Error al analizar!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>¡Análisis terminado!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>Ya tiene instalada la última versión de Kestrune.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>¡Completada!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>¡descargado correctamente!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Total de enlaces: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Nueva descarga de Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>¡Descarga iniciada!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>Se han actualizado la URL y las cookies. ¡Pulse Reanudar para iniciar la descarga!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Calculando la suma de comprobación</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Suma original:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Suma calculada:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Resultado de la suma de comprobación</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>¡Tiene descargas sin terminar!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>¿Seguro que desea cancelar todas las descargas?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>¿Seguro que desea eliminar todas las descargas?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>¡Eliminar todas las descargas en curso las cancelará!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>¿Seguro que desea eliminar todas las descargas en curso?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>¡Eliminar todas las descargas en pausa las cancelará!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>¿Seguro que desea eliminar todas las descargas en pausa?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>¡Eliminar todas las descargas cancelará las que están en curso o en pausa!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>¡Eliminar el archivo cancelará la descarga!
¿Desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>¿Seguro que desea cancelar la descarga?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Volviendo a descargar</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>¡Fallida!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>la descarga ha fallado</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Aviso del programador</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Todas las descargas completadas</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>¡El equipo se apagará en un minuto!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>La conexión a Internet funciona</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Compruebe su conexión a Internet</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Todas las descargas de la cola personalizada empezarán a las </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Todas las descargas en pausa y en cola empezarán a las </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Programador en marcha</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>¡Reanudando todas las descargas en pausa y en cola!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>¡Pausando todas las descargas en curso!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>La URL indicada no es válida. ¡Compruebe la URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>¡El archivo ya existe!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Mostrar/ocultar el icono flotante</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>¡Descarga completada!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>¡Error de descarga!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>¡No se encontraron URL!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>historial de descargas</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>lista de descargas</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>archivo de estado de segmentos</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
Se conserva su contenido anterior.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Las descargas esperan a ser guardadas</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>No se pudo guardar la lista de descargas (%1: %2).
Las descargas nuevas esperan, sin enviar nada ni crear ningún archivo, hasta que se guarde; se vuelve a intentar cada pocos segundos.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Descargas no conservadas</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>No se pudo guardar la lista de descargas (%1), así que estas descargas no se conservan:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>No se pudo exportar la lista: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>No se pudo escribir toda la lista; puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>estado de la ventana</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Añadir URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Cancelar todas</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Capturador</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>¡Tiene descargas sin terminar!
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Estos archivos se dejaron tal como están:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Quien lo invocó dejó de esperar antes de que pudiera guardarse, así que no se aceptó</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Renovar la descarga</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cadena de cookies:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referente:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Reintentar más tarde</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Abra la URL de referencia y vuelva a iniciar la descarga en el navegador. Cuando la nueva descarga llegue a Kestrune, la URL y las cookies se renovarán automáticamente. También puede pegar la nueva URL y las cookies manualmente.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>¡No hay ninguna URL de referencia válida! Debe pegar la nueva URL y las cookies manualmente.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Esperando una nueva URL y cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Nueva descarga</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Recordar esta ruta como carpeta de descarga &quot;Predeterminada&quot;</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opcional]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Número de segmentos :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Avanzado :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referente:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Cadena de cookies:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Archivo de cookies:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Datos POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Suma de comprobación:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             Agente de usuario:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Velocidad máxima de descarga :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Elija 0 KB/s para no limitar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitada</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>¡URL no válida!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>¡Destino no válido o no tiene permisos de escritura en el destino actual!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Poner en cola</translation>
    </message>
</context>
</TS>
