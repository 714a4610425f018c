<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/windows/AboutWindow.cpp" line="+94" />
        <source>Built with Qt %1 (%2)</source>
        <translation>Compilado con Qt %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Edition: %1</source>
        <translation>Edición: %1</translation>
    </message>
    <message>
        <location line="+54" />
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>AccountErrorDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/AccountErrorDialog.cpp" line="+21" />
        <source>Enter a name for this account:</source>
        <translation>Introduzca un nombre para esta cuenta:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a new name for this account:</source>
        <translation>Introduzca un nuevo nombre para esta cuenta:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name Account</source>
        <translation>Asignar nombre a la cuenta</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rename Account</source>
        <translation>Cambiar nombre de la cuenta</translation>
    </message>
</context>
<context>
    <name>ActionRegistry</name>
    <message>
        <location filename="../menus/model/ActionRegistry.cpp" line="+128" />
        <source>About %1</source>
        <comment>about window</comment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Settings</source>
        <comment>application menu</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Services</source>
        <comment>call services settings</comment>
        <translation>Servicios de llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Call Settings</source>
        <comment>calls</comment>
        <translation>Configuración de llamadas entrantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Call Settings</source>
        <comment>calls</comment>
        <translation>Configuración de llamadas salientes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Main Window</source>
        <translation>Mostrar ventana principal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Contacts</source>
        <translation>Añadir a contactos</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+104" />
        <location line="+355" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Llamar</translation>
    </message>
    <message>
        <location line="-457" />
        <source>Call with %1</source>
        <comment>first call entry</comment>
        <translation>Llamar con %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <comment>second call entry</comment>
        <translation>Llamar desde el teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Dial a Number</source>
        <comment>calls</comment>
        <translation>Marcar un número</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Name</source>
        <comment>contact list option</comment>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Availability</source>
        <comment>contact list option</comment>
        <translation>Ordenar por disponibilidad</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Offline Contacts</source>
        <comment>contact list option</comment>
        <translation>Mostrar contactos desconectados</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Profile Pictures</source>
        <comment>contact list option</comment>
        <translation>Mostrar fotos de perfil</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Help</source>
        <comment>context help</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web Portal</source>
        <comment>application menu</comment>
        <translation>Portal web</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start a Meeting</source>
        <comment>personal room</comment>
        <translation>Iniciar una reunión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Meeting Link</source>
        <comment>personal room</comment>
        <translation>Copiar enlace de la reunión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Meeting Link</source>
        <comment>personal room</comment>
        <translation>Enviar enlace de la reunión por correo electrónico</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Copiar invitación para invitados</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Enviar invitación para invitados por correo electrónico</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <comment>personal room</comment>
        <translation>Restablecer enlace para invitados</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 1</source>
        <comment>chat history</comment>
        <translation>Entrada 1 del historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 2</source>
        <comment>chat history</comment>
        <translation>Entrada 2 del historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 3</source>
        <comment>chat history</comment>
        <translation>Entrada 3 del historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 4</source>
        <comment>chat history</comment>
        <translation>Entrada 4 del historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 5</source>
        <comment>chat history</comment>
        <translation>Entrada 5 del historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 6</source>
        <comment>chat history</comment>
        <translation>Entrada 6 del historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 7</source>
        <comment>chat history</comment>
        <translation>Entrada 7 del historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 1</source>
        <translation>Opción 1 de la sala de reuniones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 2</source>
        <translation>Opción 2 de la sala de reuniones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 3</source>
        <translation>Opción 3 de la sala de reuniones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 1</source>
        <translation>Acción 1 de la sala de reuniones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 2</source>
        <translation>Acción 2 de la sala de reuniones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Voice Mail</source>
        <comment>calls</comment>
        <translation>Llamar al buzón de voz</translation>
    </message>
    <message>
        <location line="+296" />
        <location line="+102" />
        <source>Options</source>
        <comment>contact list options</comment>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>AddinNotificationWindow</name>
    <message>
        <location filename="../ui/windows/AddinNotificationWindow.cpp" line="+23" />
        <source>Connectors</source>
        <translation>Conectores</translation>
    </message>
</context>
<context>
    <name>AlternateApplication</name>
    <message>
        <location filename="../app/start/AlternateApplication.cpp" line="+38" />
        <source>Switch Meeting</source>
        <translation>Cambiar de reunión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are in a meeting. Do you want to leave it and join the new one?</source>
        <translation>Está en una reunión. ¿Desea abandonarla y unirse a la nueva?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave and Join</source>
        <translation>Abandonar y unirse</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../ui/windows/AlternateSettingsWindow.cpp" line="+13" />
        <source>%1 Settings</source>
        <translation>Configuración de %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../app/messages/ApplicationMessages.cpp" line="+79" />
        <source>Signing in did not succeed. Check your user name and password, then try again.</source>
        <translation>No se pudo iniciar sesión. Compruebe su nombre de usuario y contraseña e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your account is locked. Contact your service provider to unlock it.</source>
        <translation>Su cuenta está bloqueada. Póngase en contacto con su proveedor de servicios para desbloquearla.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The proxy server refused the connection. Check your proxy settings, then sign in again.</source>
        <translation>El servidor proxy rechazó la conexión. Compruebe la configuración del proxy y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out because your credentials are no longer accepted. Sign in again.</source>
        <translation>Se ha cerrado su sesión porque sus credenciales ya no se aceptan. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out. Sign in again.</source>
        <translation>Se ha cerrado su sesión. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Sign-in Failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Signed Out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Network Unavailable</source>
        <translation>Red no disponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The network is not available. The client connects again as soon as it is back.</source>
        <translation>La red no está disponible. El cliente se volverá a conectar en cuanto esté disponible de nuevo.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Service Not Available</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service does not include this client. Contact your service provider.</source>
        <translation>Su servicio no incluye este cliente. Póngase en contacto con su proveedor de servicios.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Connection Problem</source>
        <translation>Problema de conexión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the server was interrupted. The client tries to connect again.</source>
        <translation>Se interrumpió la conexión con el servidor. El cliente está intentando conectarse de nuevo.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server Unreachable</source>
        <translation>Servidor inaccesible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server cannot be reached or could not be trusted. Try again later.</source>
        <translation>No se puede acceder al servidor o no se pudo confiar en él. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service Unavailable</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service is not available at the moment. Try again later.</source>
        <translation>El servicio no está disponible en este momento. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The communications session could not start. Check that your data folder can be written, then start the client again.</source>
        <translation>No se pudo iniciar la sesión de comunicaciones. Compruebe que se puede escribir en su carpeta de datos y vuelva a iniciar el cliente.</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The window cannot be drawn. Sign out and sign in again to continue.</source>
        <translation>No se puede dibujar la ventana. Cierre sesión y vuelva a iniciarla para continuar.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The window cannot be drawn. Exit the client and start it again to continue.</source>
        <translation>No se puede dibujar la ventana. Salga del cliente y vuelva a iniciarlo para continuar.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display Problem</source>
        <translation>Problema de visualización</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Your changes take effect the next time you sign in.</source>
        <comment>notice after a setting</comment>
        <translation>Los cambios se aplicarán la próxima vez que inicie sesión.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your changes take effect the next time you start the client.</source>
        <comment>notice after a setting</comment>
        <translation>Los cambios se aplicarán la próxima vez que inicie el cliente.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The diagnostic files were written. You find them in the diagnostics folder.</source>
        <comment>notice after diagnostics</comment>
        <translation>Se han escrito los archivos de diagnóstico. Los encontrará en la carpeta de diagnóstico.</translation>
    </message>
    <message>
        <location filename="../app/actions/ApplicationActions.cpp" line="+210" />
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The help could not be opened: this computer has no web browser set up to show it.</source>
        <translation>No se pudo abrir la ayuda: este equipo no tiene ningún navegador web configurado para mostrarla.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsFiles</name>
    <message>
        <location filename="../app/start/ApplicationSettingsFiles.cpp" line="+132" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installing the upgrade. Please wait...</source>
        <translation>Instalando la actualización. Espere...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade was installed successfully.</source>
        <translation>La actualización se instaló correctamente.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upgrade was installed. It takes effect on the next start.</source>
        <translation>La actualización se instaló. Se aplicará en el próximo inicio.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade could not be installed.</source>
        <translation>No se pudo instalar la actualización.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You can retry the installation or install the downloaded file yourself.</source>
        <translation>Puede reintentar la instalación o instalar usted mismo el archivo descargado.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upgrading </source>
        <translation>Actualizando </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upgrade failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Retry installation</source>
        <translation>Reintentar la instalación</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the downloaded installer</source>
        <translation>Abrir el instalador descargado</translation>
    </message>
</context>
<context>
    <name>BlfDragDropHandler</name>
    <message>
        <location filename="../ui/mainwindow/selection/BlfDragDropHandler.cpp" line="+55" />
        <location line="+6" />
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Transfer %1 to %2?</source>
        <translation>¿Transferir %1 a %2?</translation>
    </message>
</context>
<context>
    <name>BlfHideConfirmDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/BlfHideConfirmDialog.cpp" line="+65" />
        <source>Hide Busy Lamp Field</source>
        <translation>Ocultar el campo de lámparas de ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show this message again</source>
        <translation>Volver a mostrar este mensaje</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The %1 window will be hidden. You can show it again from the main window's menu, or in the settings under %2.</source>
        <translation>Se ocultará la ventana %1. Puede volver a mostrarla desde el menú de la ventana principal o en la configuración, en %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Busy Lamp Field</source>
        <translation>Campo de lámparas de ocupado</translation>
    </message>
</context>
<context>
    <name>BlfWindow</name>
    <message>
        <location filename="../ui/mainwindow/blf/BlfWindow.cpp" line="+158" />
        <source>Busy Lamp Field</source>
        <translation>Campo de lámparas de ocupado</translation>
    </message>
    <message>
        <location line="+40" />
        <source>%1 is ringing</source>
        <translation>%1 está sonando</translation>
    </message>
</context>
<context>
    <name>CallDebugInfo</name>
    <message>
        <location filename="../commscore/session/calls/CallDebugInfo.cpp" line="+172" />
        <location line="+63" />
        <source>The call has ended.</source>
        <translation>La llamada ha finalizado.</translation>
    </message>
</context>
<context>
    <name>CallModeMenu</name>
    <message>
        <location filename="../menus/actions/CallModeMenu.cpp" line="+72" />
        <source>Call from This Computer</source>
        <translation>Llamar desde este equipo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call from My Desk Phone</source>
        <translation>Llamar desde mi teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+89" />
        <location line="+57" />
        <source>Call From</source>
        <translation>Llamar desde</translation>
    </message>
</context>
<context>
    <name>ChatMessageModel</name>
    <message>
        <location filename="../models/chat/ChatMessageModel.cpp" line="+484" />
        <source>You declined the file from %1</source>
        <translation>Ha rechazado el archivo de %1</translation>
    </message>
    <message>
        <location line="-429" />
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message>
        <location line="+384" />
        <source>%1 is typing…</source>
        <translation>%1 está escribiendo…</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 are typing…</source>
        <translation>%1 están escribiendo…</translation>
    </message>
    <message>
        <location line="+47" />
        <source>%1 declined the file</source>
        <translation>%1 rechazó el archivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 was received</source>
        <translation>%1 se ha recibido</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 is waiting for the other side to accept it</source>
        <translation>%1 está esperando a que la otra parte lo acepte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is waiting to be accepted</source>
        <translation>%1 está esperando a ser aceptado</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Some of the files were not sent: files of that kind may not be shared.</source>
        <translation>Algunos archivos no se enviaron: los archivos de ese tipo no se pueden compartir.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>This conversation was changed: some of its features may no longer be available.</source>
        <translation>Esta conversación ha cambiado: es posible que algunas de sus funciones ya no estén disponibles.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The other party may not see chat messages during this session.</source>
        <translation>Es posible que la otra parte no vea los mensajes de chat durante esta sesión.</translation>
    </message>
    <message>
        <location line="+128" />
        <source>%1 is a program or a script: it is not opened. Show it in its folder to look at it.</source>
        <translation>%1 es un programa o un script: no se abre. Muéstrelo en su carpeta para verlo.</translation>
    </message>
</context>
<context>
    <name>ChatMessageStore</name>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+175" />
        <source>%1 was added to the chat at %2</source>
        <translation>%1 fue añadido al chat a las %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 was removed from the chat at %2</source>
        <translation>%1 fue eliminado del chat a las %2</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+21" />
        <location line="+17" />
        <source>%1 joined the chat at %2</source>
        <translation>%1 se unió al chat a las %2</translation>
    </message>
    <message>
        <location line="-40" />
        <location line="+38" />
        <source>%1 left the chat at %2</source>
        <translation>%1 salió del chat a las %2</translation>
    </message>
    <message>
        <location line="-36" />
        <source>%1 was invited to the chat at %2</source>
        <translation>%1 fue invitado al chat a las %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>This call is being recorded.</source>
        <translation>Esta llamada se está grabando.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Messages of this chat are kept by your provider.</source>
        <translation>Los mensajes de este chat los guarda su proveedor.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>%1 shared a link at %2: %3</source>
        <translation>%1 compartió un enlace a las %2: %3</translation>
    </message>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+1" />
        <source>You started sharing your screen at %1</source>
        <translation>Empezó a compartir su pantalla a las %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You stopped sharing your screen at %1</source>
        <translation>Dejó de compartir su pantalla a las %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 started sharing their screen at %2</source>
        <translation>%1 empezó a compartir su pantalla a las %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 stopped sharing their screen at %2</source>
        <translation>%1 dejó de compartir su pantalla a las %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The screen share stopped at %1 at its time limit of %n minute(s)</source>
        <translation>
            <numerusform>La pantalla compartida se detuvo a las %1 al llegar a su límite de %n minuto</numerusform>
            <numerusform>La pantalla compartida se detuvo a las %1 al llegar a su límite de %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The screen share failed at %1</source>
        <translation>La pantalla compartida falló a las %1</translation>
    </message>
</context>
<context>
    <name>ClipboardHelper</name>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+140" />
        <source>Meeting ID: %1</source>
        <translation>ID de la reunión: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting passcode: %1</source>
        <translation>Código de acceso de la reunión: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Join %1 by phone:</source>
        <translation>Unirse a %1 por teléfono:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+60" />
        <source>Access code: %1</source>
        <translation>Código de acceso: %1</translation>
    </message>
    <message>
        <location line="-53" />
        <source>Join the meeting online:</source>
        <translation>Unirse a la reunión en línea:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>New to meetings? Get ready at %1</source>
        <translation>¿Es nuevo en las reuniones? Prepárese en %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You are invited to my meeting room.</source>
        <translation>Está invitado a mi sala de reuniones.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join my meeting room:</source>
        <translation>Únase a mi sala de reuniones:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>See you there.</source>
        <translation>Nos vemos allí.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Join me in %1</source>
        <translation>Reúnase conmigo en %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invitation to %1</source>
        <translation>Invitación a %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room</source>
        <translation>Mi sala</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Title: %1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number: %1</source>
        <translation>Número: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Link: %1</source>
        <translation>Enlace: %1</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+1" />
        <source>Meeting details</source>
        <translation>Detalles de la reunión</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <location filename="../app/wiring/CommandAction.cpp" line="+278" />
        <source>Command not carried out</source>
        <comment>command action time-out title</comment>
        <translation>No se ejecutó el comando</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command for %1 could not be carried out: the connection is not ready. Please try again later.</source>
        <comment>command action time-out text</comment>
        <translation>No se pudo ejecutar el comando para %1: la conexión no está lista. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>CommsDragDropHandler</name>
    <message>
        <location filename="../ui/sessions/manager/CommsDragDropHandler.cpp" line="+203" />
        <source>Transfer or Merge</source>
        <translation>Transferir o combinar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer %1 to %2, or merge the two into one communication?</source>
        <translation>¿Transferir %1 a %2 o combinar ambas en una sola comunicación?</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+3" />
        <location line="+42" />
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <location line="-44" />
        <source>Invite %1 into this call, or start a new communication with both of you?</source>
        <translation>¿Invitar a %1 a esta llamada o iniciar una nueva comunicación entre ambos?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Conversation</source>
        <translation>Añadir a la conversación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A group chat starts with all of you.</source>
        <translation>Se iniciará un chat de grupo con todos ustedes.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A conference call starts with all of you.</source>
        <translation>Se iniciará una llamada de conferencia con todos ustedes.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add %1 to the group? %2</source>
        <translation>¿Añadir a %1 al grupo? %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>They join the group chat.</source>
        <translation>Se unirán al chat de grupo.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>They join the group call.</source>
        <translation>Se unirán a la llamada de grupo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start one communication with everyone? %1</source>
        <translation>¿Iniciar una sola comunicación con todos? %1</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+12" />
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Transfer %1 to %2?</source>
        <translation>¿Transferir %1 a %2?</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+9" />
        <source>New Communication</source>
        <translation>Nueva comunicación</translation>
    </message>
</context>
<context>
    <name>CommsNotificationController</name>
    <message>
        <location filename="../ui/sessions/notifications/CommsNotificationController.cpp" line="+212" />
        <source>Contact Selection</source>
        <translation>Selección de contactos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This request cannot be answered from this application.</source>
        <translation>Esta solicitud no se puede responder desde esta aplicación.</translation>
    </message>
    <message>
        <location line="+115" />
        <source>Password Not Accepted</source>
        <translation>Contraseña no aceptada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The password was refused too many times. Try again later.</source>
        <translation>La contraseña se ha rechazado demasiadas veces. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Password Check Failed</source>
        <translation>Error al comprobar la contraseña</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server could not check the password. Try again later.</source>
        <translation>El servidor no ha podido comprobar la contraseña. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Request Not Completed</source>
        <translation>Solicitud no completada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request could not be completed. Try again later.</source>
        <translation>No se ha podido completar la solicitud. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Request Withdrawn</source>
        <translation>Solicitud retirada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request was withdrawn and needs nothing more from you.</source>
        <translation>La solicitud se ha retirado y no requiere ninguna otra acción por su parte.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sessions Ended</source>
        <translation>Sesiones finalizadas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These sessions could not be continued:
%1</source>
        <translation>No se han podido continuar estas sesiones:
%1</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The message could not be delivered to everyone in the chat.</source>
        <translation>No se ha podido entregar el mensaje a todos los participantes del chat.</translation>
    </message>
    <message>
        <location line="+202" />
        <source>Guest Waiting</source>
        <translation>Invitado en espera</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Someone is waiting to join this session as a guest.</source>
        <translation>Alguien espera para unirse a esta sesión como invitado.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Admit</source>
        <translation>Admitir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="-226" />
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The members of this space:
%1</source>
        <translation>Los miembros de este espacio:
%1</translation>
    </message>
</context>
<context>
    <name>CommsSessionController</name>
    <message>
        <location filename="../ui/sessions/manager/CommsSessionController.cpp" line="+555" />
        <source>Incoming request</source>
        <translation>Solicitud entrante</translation>
    </message>
    <message>
        <location line="+131" />
        <source>Service maintenance</source>
        <translation>Mantenimiento del servicio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider is carrying out maintenance. Some features may be unavailable for a short time.</source>
        <translation>Su proveedor está realizando tareas de mantenimiento. Es posible que algunas funciones no estén disponibles durante un breve periodo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service notice</source>
        <translation>Aviso del servicio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider restarted the call service. Calls in progress were not affected.</source>
        <translation>Su proveedor ha reiniciado el servicio de llamadas. Las llamadas en curso no se han visto afectadas.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+0" />
        <source>A session could not be restored after the connection was reset.</source>
        <translation>No se pudo restaurar una sesión después de restablecer la conexión.</translation>
    </message>
    <message>
        <location line="-114" />
        <location line="+120" />
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 has left the session.</source>
        <translation>%1 ha abandonado la sesión.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not permitted</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Your provider did not permit this: %1</source>
        <translation>Su proveedor no lo ha permitido: %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Call limit reached</source>
        <translation>Límite de llamadas alcanzado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many calls as your account allows. End a call before you start or take another.</source>
        <translation>Tiene tantas llamadas como permite su cuenta. Finalice una llamada antes de iniciar o contestar otra.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Participant limit reached</source>
        <translation>Límite de participantes alcanzado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The conversation has as many participants as it can take. Nobody else can join.</source>
        <translation>La conversación tiene tantos participantes como admite. Nadie más puede unirse.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Session limit reached</source>
        <translation>Límite de sesiones alcanzado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many open sessions as your account allows. Close one before you open another.</source>
        <translation>Tiene tantas sesiones abiertas como permite su cuenta. Cierre una antes de abrir otra.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Call quality</source>
        <translation>Calidad de la llamada</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The connection of this call is poor. The other side may hear you badly.</source>
        <translation>La conexión de esta llamada es deficiente. Es posible que la otra parte le oiga mal.</translation>
    </message>
    <message>
        <location line="+60" />
        <location line="+14" />
        <source>Unknown caller</source>
        <translation>Llamante desconocido</translation>
    </message>
    <message>
        <location line="-318" />
        <source>%1 is calling. Do you want to answer? Your current call will be put on hold.</source>
        <translation>%1 está llamando. ¿Desea contestar? Su llamada actual quedará en espera.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is waiting for you. Do you want to take this session up now?</source>
        <translation>%1 le está esperando. ¿Desea atender esta sesión ahora?</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiData</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+396" />
        <source>The other party is busy</source>
        <translation>La otra parte está ocupada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party declined the call</source>
        <translation>La otra parte rechazó la llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party did not answer</source>
        <translation>La otra parte no contestó</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No call in progress</source>
        <translation>No hay ninguna llamada en curso</translation>
    </message>
    <message>
        <location line="-190" />
        <source>Join with this computer's audio</source>
        <translation>Unirse con el audio de este equipo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Have the meeting call you</source>
        <translation>Recibir una llamada de la reunión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial in by phone</source>
        <translation>Llamar por teléfono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join without audio</source>
        <translation>Unirse sin audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join from a room system</source>
        <translation>Unirse desde un sistema de sala</translation>
    </message>
    <message>
        <location line="+189" />
        <source>Incoming video call</source>
        <translation>Videollamada entrante</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <translation>Llamando…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing…</source>
        <translation>Sonando…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>In a call</source>
        <translation>En una llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This communication has ended</source>
        <translation>Esta comunicación ha finalizado</translation>
    </message>
    <message>
        <location line="+210" />
        <source>End call</source>
        <translation>Finalizar llamada</translation>
    </message>
    <message>
        <location line="+3" />
        <source>End the call and close this tab?</source>
        <translation>¿Finalizar la llamada y cerrar esta pestaña?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End the call and close this window?</source>
        <translation>¿Finalizar la llamada y cerrar esta ventana?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+229" />
        <source>New contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataChat.cpp" line="+275" />
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is too large to send. Files of up to %2 MB can be sent.</source>
        <translation>%1 es demasiado grande para enviarlo. Se pueden enviar archivos de hasta %2 MB.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Files that cannot be sent</source>
        <translation>Archivos que no se pueden enviar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Files of these kinds cannot be sent: %1</source>
        <translation>No se pueden enviar archivos de estos tipos: %1</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataHistory.cpp" line="+39" />
        <source>Clear Chat History</source>
        <extracomment>Title of the box that asks before a session's chat history is cleared</extracomment>
        <translation>Borrar historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to clear the chat history of this conversation? The messages cannot be brought back.</source>
        <extracomment>Asks before a session's chat history is cleared</extracomment>
        <translation>¿Quiere borrar el historial de chat de esta conversación? Los mensajes no se podrán recuperar.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+1" />
        <source>Meeting ended</source>
        <translation>Reunión finalizada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The organizer ended the meeting. %1</source>
        <translation>El organizador ha finalizado la reunión. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session ended</source>
        <translation>Sesión finalizada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The session was ended. %1</source>
        <translation>La sesión ha finalizado. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removed from the meeting</source>
        <translation>Eliminado de la reunión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You were removed from the meeting.</source>
        <translation>Le han eliminado de la reunión.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversation ended</source>
        <translation>Conversación finalizada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The other party ended the conversation.</source>
        <translation>La otra parte ha finalizado la conversación.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended the conversation.</source>
        <translation>%1 ha finalizado la conversación.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The share stopped at its time limit of %n minute(s).</source>
        <translation>
            <numerusform>El uso compartido se detuvo al alcanzar su límite de %n minuto.</numerusform>
            <numerusform>El uso compartido se detuvo al alcanzar su límite de %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The share failed and cannot be started again.</source>
        <translation>El uso compartido ha fallado y no se puede volver a iniciar.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+1" />
        <source>Leave this restricted session? As its owner, you end it for everyone.</source>
        <translation>¿Salir de esta sesión restringida? Como propietario, la finalizará para todos.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave this restricted session?</source>
        <translation>¿Salir de esta sesión restringida?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call is not connected yet. Leave anyway?</source>
        <translation>La llamada aún no está conectada. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A share is running in this session. Stop it and leave?</source>
        <translation>Hay un uso compartido en curso en esta sesión. ¿Detenerlo y salir?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You own this group conversation. Leave it? It goes on without you.</source>
        <translation>Es el propietario de esta conversación de grupo. ¿Salir? Continuará sin usted.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave restricted session</source>
        <translation>Salir de la sesión restringida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave meeting</source>
        <translation>Salir de la reunión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave conversation</source>
        <translation>Salir de la conversación</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiHelper</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiHelper.cpp" line="+83" />
        <source>Ringing</source>
        <comment>call state</comment>
        <translation>Sonando</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <comment>call state</comment>
        <translation>Llamando…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Connected</source>
        <comment>call state</comment>
        <translation>Conectada</translation>
    </message>
    <message>
        <location line="+4" />
        <source>On hold</source>
        <comment>call state</comment>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Not connected</source>
        <comment>call state</comment>
        <translation>Sin conectar</translation>
    </message>
    <message>
        <location line="+63" />
        <source>, </source>
        <comment>between the names of a session's participants</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 and %2 more</source>
        <comment>three participants' names and how many others</comment>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <location line="+193" />
        <location line="+20" />
        <source>Group conversation</source>
        <translation>Conversación de grupo</translation>
    </message>
    <message>
        <location line="-119" />
        <source>%1: %2</source>
        <comment>a label and a session's title</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Not transferable</source>
        <translation>No transferible</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+67" />
        <source>Conversation</source>
        <translation>Conversación</translation>
    </message>
    <message>
        <location line="+111" />
        <source>%1, %2 (%3)</source>
        <comment>the first words of two sessions' titles and how many more sessions there are</comment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <location line="-183" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice Mail</source>
        <comment>the account's voice mail as a session's title</comment>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1 (for %2)</source>
        <comment>a call's title and the executive the user takes it for</comment>
        <translation>%1 (para %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1%2 (executive: %3)</source>
        <comment>a call's title, the party's address (may be empty) and the executive the call is for</comment>
        <translation>%1%2 (ejecutivo: %3)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 (meeting)</source>
        <comment>a meeting's name or host</comment>
        <translation>%1 (reunión)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>My meeting</source>
        <translation>Mi reunión</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Chat with %1</source>
        <comment>a group chat named after its people</comment>
        <translation>Chat con %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group chat</source>
        <translation>Chat de grupo</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Group: %1</source>
        <comment>a group's people</comment>
        <translation>Grupo: %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>(locked)</source>
        <comment>a group chat nobody may join</comment>
        <translation>(bloqueado)</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindow.cpp" line="+410" />
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Communication %1</source>
        <translation>Comunicación %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Communication window</source>
        <translation>Ventana de comunicación</translation>
    </message>
    <message>
        <location line="+6" />
        <source>, video</source>
        <translation>, vídeo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, sharing</source>
        <translation>, compartiendo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, recording</source>
        <translation>, grabando</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, on hold</source>
        <translation>, en espera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, incoming call</source>
        <translation>, llamada entrante</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, editing a contact card</source>
        <translation>, editando una tarjeta de contacto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, showing a contact card</source>
        <translation>, mostrando una tarjeta de contacto</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindowMenuActions</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActions.cpp" line="+460" />
        <source>Leave Meeting</source>
        <translation>Salir de la reunión</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invite to My Room</source>
        <translation>Invitar a mi sala</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unmute</source>
        <translation>Activar micrófono</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resume</source>
        <comment>call menu</comment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <comment>call menu</comment>
        <translation>Retener</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Someone Else…</source>
        <comment>call menu: a party that is in no other call</comment>
        <translation>Otra persona…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Participants</source>
        <translation>Añadir participantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Park</source>
        <comment>call menu</comment>
        <translation>Aparcar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Record</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+5" />
        <source>Pause Recording</source>
        <comment>call recording</comment>
        <translation>Pausar grabación</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Resume Recording</source>
        <comment>call recording</comment>
        <translation>Reanudar grabación</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Start Recording</source>
        <comment>call recording</comment>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Stop Recording</source>
        <comment>call recording</comment>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear Chat History</source>
        <comment>call menu</comment>
        <translation>Borrar historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Group Chat</source>
        <translation>Chat de grupo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show Tab</source>
        <translation>Mostrar pestaña</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide Window</source>
        <translation>Ocultar ventana</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Caller Information</source>
        <translation>Información del llamante</translation>
    </message>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActionsSubMenus.cpp" line="+170" />
        <source>Group Conversation</source>
        <translation>Conversación de grupo</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Communication %1</source>
        <translation>Comunicación %1</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../app/login/ConferaAuthDialog.cpp" line="+39" />
        <source>Sign in to the meeting service</source>
        <translation>Iniciar sesión en el servicio de reuniones</translation>
    </message>
</context>
<context>
    <name>ContactCardData</name>
    <message>
        <location filename="../ui/sessions/uidata/ContactCardData.cpp" line="+480" />
        <source>Not in the directory</source>
        <translation>No está en el directorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The directory has no entry for this contact.</source>
        <translation>El directorio no tiene ninguna entrada para este contacto.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Add from directory</source>
        <extracomment>Title of the question before a new contact is filled from the directory</extracomment>
        <translation>Añadir desde el directorio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details, chat address included?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>El directorio conoce a %1 %2. ¿Rellenar el nuevo contacto con los datos del directorio, incluida la dirección de chat?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details?</source>
        <translation>El directorio conoce a %1 %2. ¿Rellenar el nuevo contacto con los datos del directorio?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import from directory</source>
        <extracomment>Title of the question before a contact is filled from the directory</extracomment>
        <translation>Importar del directorio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The directory has details of %1 %2. Replace the contact's details with them?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>El directorio tiene datos de %1 %2. ¿Sustituir con ellos los datos del contacto?</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import</source>
        <extracomment>Button of the question before a contact is filled from the directory</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Already in your contacts</source>
        <extracomment>Title of the notice that a new contact's address belongs to a stored contact</extracomment>
        <translation>Ya está en sus contactos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This address belongs to %1, who is in your contacts already.</source>
        <extracomment>%1 is the name of the contact that has the address already</extracomment>
        <translation>Esta dirección pertenece a %1, que ya está en sus contactos.</translation>
    </message>
    <message>
        <location line="+86" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <extracomment>Shown under a contact card's number field that holds no phone number</extracomment>
        <translation>Introduzca un número de teléfono: dígitos, con + * # si hace falta.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <extracomment>Shown under a contact card's e-mail field that holds no plain address</extracomment>
        <translation>Introduzca una dirección de correo como nombre@example.com.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>…</source>
        <extracomment>Ends a name cut short in the question before a contact is deleted</extracomment>
        <translation>…</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Delete contact</source>
        <extracomment>Title of the question before a contact is deleted</extracomment>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>%1 is the contact's name</extracomment>
        <translation>¿Desea eliminar a %1 de sus contactos?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>This contact was deleted. Your changes were not saved.</source>
        <extracomment>The contact shown in a card being edited was deleted elsewhere</extracomment>
        <translation>Este contacto se ha eliminado. Sus cambios no se han guardado.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Contact deleted</source>
        <translation>Contacto eliminado</translation>
    </message>
</context>
<context>
    <name>ContactPickDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ContactPickDialog.cpp" line="+136" />
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite the contacts below</source>
        <translation>Invitar a los siguientes contactos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start without inviting</source>
        <translation>Iniciar sin invitar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Limit the number of participants</source>
        <translation>Limitar el número de participantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Contacts:</source>
        <translation>&amp;Contactos:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accept all</source>
        <translation>Aceptar todo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>At most %n participants</source>
        <translation>
            <numerusform>Como máximo %n participante</numerusform>
            <numerusform>Como máximo %n participantes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the session</source>
        <translation>Asignar un nombre a la sesión</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set up the session</source>
        <translation>Configurar la sesión</translation>
    </message>
    <message>
        <location line="+107" />
        <source>Invitations</source>
        <translation>Invitaciones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contacts are invited as soon as the session has started.</source>
        <translation>Los contactos se invitarán en cuanto se haya iniciado la sesión.</translation>
    </message>
</context>
<context>
    <name>ContextMenuHandler</name>
    <message>
        <location filename="../menus/context/ContextMenuHandlerSelection.cpp" line="+161" />
        <location line="+33" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Añadir al grupo</translation>
    </message>
    <message>
        <location line="-32" />
        <location line="+33" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>&amp;Quitar del grupo</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Remove Contacts</source>
        <translation>Eliminar contactos</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Open Fax</source>
        <translation>Abrir fax</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+16" />
        <source>Mark as Unheard</source>
        <translation>Marcar como no escuchado</translation>
    </message>
    <message>
        <location line="-12" />
        <source>Call Back</source>
        <translation>Devolver llamada</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <location line="+15" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-17" />
        <source>Mark as Heard</source>
        <translation>Marcar como escuchado</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Mark as Read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <location line="-189" />
        <source>Remove Contact</source>
        <translation>Quitar contacto</translation>
    </message>
    <message>
        <location filename="../menus/context/ContextMenuHandler.cpp" line="+299" />
        <source>Open My Room</source>
        <comment>my room menu</comment>
        <translation>Abrir mi sala</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room Settings...</source>
        <comment>my room menu</comment>
        <translation>Configuración de mi sala...</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Start My Room</source>
        <comment>my room menu</comment>
        <translation>Iniciar mi sala</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Change Location...</source>
        <comment>own contact menu</comment>
        <translation>Cambiar ubicación...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change Picture...</source>
        <comment>own contact menu</comment>
        <translation>Cambiar imagen...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Show Calls</source>
        <comment>call history menu</comment>
        <translation>Mostrar llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Voice Mail</source>
        <comment>call history menu</comment>
        <translation>Mostrar buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as Read</source>
        <comment>call history menu</comment>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Refresh Voice Mail</source>
        <comment>chat history menu</comment>
        <translation>Actualizar buzón de voz</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Audio</source>
        <comment>active communications menu</comment>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>CoreAction</name>
    <message>
        <location filename="../commscore/actions/CoreAction.cpp" line="+20" />
        <source>Pick Up</source>
        <translation>Capturar llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Barge In</source>
        <translation>Intervenir en la llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chatear</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <translation>Llamar desde el teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share Screen</source>
        <translation>Compartir pantalla</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Room</source>
        <translation>Unirse a la sala</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite to My Room</source>
        <translation>Invitar a mi sala</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send File</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Page</source>
        <translation>Abrir página del contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send Email</source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Presence</source>
        <translation>Mostrar presencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Profile</source>
        <translation>Mostrar perfil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from History</source>
        <translation>Eliminar del historial</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Details</source>
        <translation>Detalles del contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Contact</source>
        <translation>Editar contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add Contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Block Contact</source>
        <translation>Bloquear contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unblock Contact</source>
        <translation>Desbloquear contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Contact</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park Call</source>
        <translation>Aparcar llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer Call</source>
        <translation>Transferir llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference Call</source>
        <translation>Llamada de conferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Custom Presence</source>
        <translation>Establecer presencia personalizada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Call</source>
        <translation>Finalizar llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in Number</source>
        <translation>Número de acceso telefónico</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat in Space</source>
        <translation>Chatear en el espacio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Instant Message</source>
        <translation>Mensaje instantáneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Space</source>
        <translation>Unirse al espacio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave Space</source>
        <translation>Salir del espacio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share File</source>
        <translation>Compartir archivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call Back</source>
        <translation>Devolver llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Web Page</source>
        <translation>Abrir página web</translation>
    </message>
</context>
<context>
    <name>CoreEventListener</name>
    <message>
        <location filename="../app/wiring/CoreEventListener.cpp" line="+18" />
        <source>Lumeris cannot save your settings in the folder %1. Changes you make now are lost when Lumeris ends. Check that the disk has room and that you may write to this folder.</source>
        <extracomment>%1 is the folder of the settings files</extracomment>
        <translation>Lumeris no puede guardar sus ajustes en la carpeta %1. Los cambios que haga ahora se perderán cuando Lumeris se cierre. Compruebe que el disco tiene espacio y que puede escribir en esta carpeta.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings cannot be saved</source>
        <translation>No se pueden guardar los ajustes</translation>
    </message>
</context>
<context>
    <name>CoreObjectListModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/CoreObjectListModel.cpp" line="+71" />
        <source>Do Not Transfer</source>
        <translation>No transferir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add a Number...</source>
        <translation>Añadir un número...</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1, %2: %3</source>
        <extracomment>Transfer choice: contact name, kind of phone number, the number</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
</context>
<context>
    <name>CorePromptAdapter</name>
    <message>
        <location filename="../app/wiring/CorePromptAdapter.cpp" line="+80" />
        <source>The connection to the server could not be set up while the network proxy was being detected. Check your network and proxy settings, then sign in again.</source>
        <translation>No se pudo establecer la conexión con el servidor mientras se detectaba el proxy de red. Compruebe la configuración de red y del proxy y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Proxy Sign-In</source>
        <translation>Inicio de sesión en el proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The proxy server %1 on port %2 needs a user name and password.</source>
        <translation>El servidor proxy %1 en el puerto %2 requiere un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Continue Signing In?</source>
        <translation>¿Continuar con el inicio de sesión?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sign-In Question</source>
        <translation>Pregunta de inicio de sesión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another device is signed in with this account. Sign in here and end the other sign-in?</source>
        <translation>Hay otro dispositivo con la sesión iniciada en esta cuenta. ¿Desea iniciar sesión aquí y cerrar la sesión del otro dispositivo?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The server asks you to confirm this sign-in before it continues.</source>
        <translation>El servidor le pide que confirme este inicio de sesión antes de continuar.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Sign In Here</source>
        <translation>Iniciar sesión aquí</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The server needs your attention before this session can go on. Select OK to continue.</source>
        <translation>El servidor requiere su atención antes de que esta sesión pueda continuar. Seleccione Aceptar para continuar.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign-In</source>
        <comment>title of the account's notice</comment>
        <translation>Inicio de sesión</translation>
    </message>
</context>
<context>
    <name>CoreSession</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="+443" />
        <source>Sign in before you change your password.</source>
        <translation>Inicie sesión antes de cambiar la contraseña.</translation>
    </message>
    <message>
        <location filename="../commscore/account/CoreAccount.cpp" line="+563" />
        <location filename="../commscore/session/CoreSession.cpp" line="+3" />
        <source>The new password must not be empty.</source>
        <translation>La nueva contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../commscore/session/CoreSession.cpp" line="+4" />
        <source>The current password is incorrect.</source>
        <translation>La contraseña actual no es correcta.</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../commscore/session/CoreSession.cpp" line="+5" />
        <source>Your provider does not let this client change the password.</source>
        <translation>Su proveedor no permite que este cliente cambie la contraseña.</translation>
    </message>
</context>
<context>
    <name>CoreSignalRelay</name>
    <message>
        <location filename="../app/wiring/CoreSignalRelay.cpp" line="+63" />
        <source>Lumeris Files</source>
        <comment>Folder below the documents folder for the files the client saves</comment>
        <translation>Archivos de Lumeris</translation>
    </message>
</context>
<context>
    <name>CoreSmileyListModel</name>
    <message>
        <location filename="../commscore/chat/CoreSmileyListModel.cpp" line="+19" />
        <source>Grinning face</source>
        <translation>Cara sonriendo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with open mouth</source>
        <translation>Cara sonriente con la boca abierta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with smiling eyes</source>
        <translation>Cara sonriente con ojos sonrientes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beaming face</source>
        <translation>Cara radiante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laughing face</source>
        <translation>Cara riéndose</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sweat</source>
        <translation>Cara sonriente con sudor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tears of joy</source>
        <translation>Cara llorando de risa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Slightly smiling face</source>
        <translation>Cara ligeramente sonriente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Winking face</source>
        <translation>Cara guiñando un ojo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with rosy cheeks</source>
        <translation>Cara sonriente con mejillas sonrosadas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with halo</source>
        <translation>Cara sonriente con aureola</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with heart eyes</source>
        <translation>Cara sonriente con ojos de corazón</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face blowing a kiss</source>
        <translation>Cara lanzando un beso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face savouring food</source>
        <translation>Cara saboreando comida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tongue</source>
        <translation>Cara sacando la lengua</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thinking face</source>
        <translation>Cara pensativa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Neutral face</source>
        <translation>Cara neutral</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with rolling eyes</source>
        <translation>Cara con ojos en blanco</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smirking face</source>
        <translation>Cara con sonrisa burlona</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unamused face</source>
        <translation>Cara de desaprobación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disappointed face</source>
        <translation>Cara decepcionada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crying face</source>
        <translation>Cara llorando</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loudly crying face</source>
        <translation>Cara llorando desconsoladamente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry face</source>
        <translation>Cara enfadada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face screaming in fear</source>
        <translation>Cara gritando de miedo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flushed face</source>
        <translation>Cara sonrojada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleeping face</source>
        <translation>Cara durmiendo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sunglasses</source>
        <translation>Cara sonriente con gafas de sol</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Pulgar hacia arriba</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Pulgar hacia abajo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clapping hands</source>
        <translation>Manos aplaudiendo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Folded hands</source>
        <translation>Manos en oración</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red heart</source>
        <translation>Corazón rojo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party popper</source>
        <translation>Cañón de confeti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hot beverage</source>
        <translation>Bebida caliente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
</context>
<context>
    <name>CreationUiData</name>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+64" />
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What you entered here will be lost. Discard it and close?</source>
        <translation>Lo que ha introducido aquí se perderá. ¿Desea descartarlo y cerrar?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+1" />
        <source>Choose at least one person.</source>
        <translation>Elija al menos una persona.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Algunas de las direcciones no son válidas.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write a first message.</source>
        <translation>Escriba un primer mensaje.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a group name of at most %1 characters.</source>
        <translation>Escriba un nombre de grupo de %1 caracteres como máximo.</translation>
    </message>
</context>
<context>
    <name>CreationUiModes</name>
    <message>
        <location filename="../ui/framework/items/CreationUiModes.cpp" line="+64" />
        <source>New contact group</source>
        <translation>Nuevo grupo de contactos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New space</source>
        <translation>Nuevo espacio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New conversation</source>
        <translation>Nueva conversación</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invite to my room</source>
        <translation>Invitar a mi sala</translation>
    </message>
</context>
<context>
    <name>EditableListItem</name>
    <message>
        <location filename="../ui/framework/items/EditableListItem.cpp" line="+23" />
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Work phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile phone</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Personal phone</source>
        <translation>Teléfono personal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Postal code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Dirección de chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference phone</source>
        <translation>Teléfono de conferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>ID de conferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference PIN</source>
        <translation>PIN de conferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Web address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name (phonetic)</source>
        <translation>Nombre (fonético)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name (phonetic)</source>
        <translation>Apellidos (fonético)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yahoo ID</source>
        <translation>ID de Yahoo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Buscapersonas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group ID</source>
        <translation>ID de grupo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting email</source>
        <translation>Correo electrónico de reuniones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting user ID</source>
        <translation>ID de usuario de reuniones</translation>
    </message>
</context>
<context>
    <name>ErrorInfoModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/ErrorInfoModel.cpp" line="+196" />
        <source>Enter your password again under %1 &gt; Advanced.</source>
        <translation>Vuelva a introducir la contraseña en %1 &gt; Avanzado.</translation>
    </message>
    <message>
        <location line="-10" />
        <source>Signing in again with your new details...</source>
        <translation>Iniciando sesión de nuevo con los nuevos datos...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client is signing in with the details you entered.</source>
        <translation>El cliente está iniciando sesión con los datos introducidos.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Contact your service provider to renew your sign-in details.</source>
        <translation>Póngase en contacto con su proveedor de servicios para renovar sus datos de inicio de sesión.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sign-in failed. %1</source>
        <translation>Error al iniciar sesión. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your sign-in details were not accepted. %1</source>
        <translation>No se aceptaron sus datos de inicio de sesión. %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The service refused the stored sign-in details. %1</source>
        <translation>El servicio rechazó los datos de inicio de sesión guardados. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service refused the stored sign-in details. %1 Open the settings now?</source>
        <translation>El servicio rechazó los datos de inicio de sesión guardados. %1 ¿Desea abrir la configuración ahora?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Calls are not available right now.</source>
        <comment>banner line</comment>
        <translation>Las llamadas no están disponibles en este momento.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the telephone service is down. The client keeps trying; calls work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Se ha perdido la conexión con el servicio telefónico. El cliente sigue intentándolo; las llamadas volverán a funcionar en cuanto el servicio responda.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Chat and presence are not available right now.</source>
        <comment>banner line</comment>
        <translation>El chat y la presencia no están disponibles en este momento.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the messaging service is down. The client keeps trying; chat and presence work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Se ha perdido la conexión con el servicio de mensajería. El cliente sigue intentándolo; el chat y la presencia volverán a funcionar en cuanto el servicio responda.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your call forwarding settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>No se puede acceder a su configuración de desvío de llamadas.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call forwarding settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>En este momento no se puede leer ni modificar la configuración de desvío de llamadas de su cuenta. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your voice mail settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>No se puede acceder a su configuración del buzón de voz.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The voice mail settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>En este momento no se puede leer ni modificar la configuración del buzón de voz de su cuenta. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>There is a problem with your audio device.</source>
        <comment>banner line</comment>
        <translation>Hay un problema con su dispositivo de audio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check that your headset, microphone and speakers are connected and switched on.</source>
        <comment>banner details</comment>
        <translation>Compruebe que los auriculares, el micrófono y los altavoces estén conectados y encendidos.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Your account lacks details. Enter them under %1.</source>
        <comment>banner line</comment>
        <translation>Faltan datos en su cuenta. Introdúzcalos en %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Some services of your account, such as voice mail, need details that only you can enter. Enter them under %1 &gt; Advanced.</source>
        <comment>banner details</comment>
        <translation>Algunos servicios de su cuenta, como el buzón de voz, necesitan datos que solo usted puede introducir. Introdúzcalos en %1 &gt; Avanzado.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your calls and messages are not encrypted.</source>
        <comment>banner line</comment>
        <translation>Sus llamadas y mensajes no están cifrados.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider offers encryption but has not switched it on for your account. Others on the network may be able to listen in.</source>
        <comment>banner details</comment>
        <translation>Su proveedor de servicios ofrece cifrado, pero no lo ha activado para su cuenta. Otras personas de la red podrían escuchar sus comunicaciones.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your network connection is poor.</source>
        <comment>banner line</comment>
        <translation>Su conexión de red es deficiente.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls may break up or drop. Move closer to your wireless access point or use a wired connection.</source>
        <comment>banner details</comment>
        <translation>Las llamadas pueden entrecortarse o interrumpirse. Acérquese a su punto de acceso inalámbrico o utilice una conexión por cable.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your contacts cannot be loaded right now.</source>
        <comment>banner line</comment>
        <translation>No se pueden cargar sus contactos en este momento.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contact list shows again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>La lista de contactos volverá a mostrarse en cuanto el servicio responda.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password has expired. Change it now.</source>
        <comment>banner line</comment>
        <translation>Su contraseña ha caducado. Cámbiela ahora.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your password expires soon. Change it now.</source>
        <comment>banner line</comment>
        <translation>Su contraseña caducará pronto. Cámbiela ahora.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The update could not be prepared.</source>
        <comment>banner line</comment>
        <translation>No se ha podido preparar la actualización.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preparing the update failed. The client tries again later.</source>
        <comment>banner details</comment>
        <translation>Error al preparar la actualización. El cliente lo volverá a intentar más tarde.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is ready to install.</source>
        <comment>banner line</comment>
        <translation>Hay una actualización lista para instalar.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The update is installed when you quit the client.</source>
        <comment>banner details</comment>
        <translation>La actualización se instalará cuando cierre el cliente.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your calls are forwarded.</source>
        <comment>banner line</comment>
        <translation>Sus llamadas se están desviando.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming calls are forwarded to another number. Switch call forwarding off?</source>
        <comment>banner details</comment>
        <translation>Las llamadas entrantes se desvían a otro número. ¿Desactivar el desvío de llamadas?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The add-in of your service provider is missing.</source>
        <comment>banner line</comment>
        <translation>Falta el complemento de su proveedor de servicios.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 cannot find the add-in your service provider set up for it. Ask your administrator to install it again.</source>
        <comment>banner details</comment>
        <translation>%1 no encuentra el complemento que su proveedor de servicios configuró para la aplicación. Pida a su administrador que lo vuelva a instalar.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your service provider has a message for you.</source>
        <translation>Su proveedor de servicios tiene un mensaje para usted.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your operating system is no longer supported.</source>
        <comment>banner line</comment>
        <translation>Su sistema operativo ya no es compatible.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some features may stop working. The supported systems are listed at %1.</source>
        <comment>banner details</comment>
        <translation>Es posible que algunas funciones dejen de funcionar. Los sistemas compatibles se indican en %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Some of your messages could not be delivered.</source>
        <comment>banner line</comment>
        <translation>Algunos de sus mensajes no se han podido entregar.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages not delivered: %1</source>
        <comment>banner line</comment>
        <translation>Mensajes no entregados: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Sign in again to keep your services running.</source>
        <comment>banner line</comment>
        <translation>Vuelva a iniciar sesión para que sus servicios sigan funcionando.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out and sign in with your details when it suits you.</source>
        <comment>banner details</comment>
        <translation>Su proveedor de servicios le pide que vuelva a iniciar sesión. Cierre la sesión e iníciela de nuevo con sus datos cuando le convenga.</translation>
    </message>
</context>
<context>
    <name>EulaWindow</name>
    <message>
        <location filename="../ui/windows/EulaWindow.cpp" line="+67" />
        <source>End-User Agreement</source>
        <translation>Acuerdo de usuario final</translation>
    </message>
    <message>
        <location line="+15" />
        <source>This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing &lt;b&gt;I Agree&lt;/b&gt; you accept it. If you do not accept it, choose &lt;b&gt;Cancel&lt;/b&gt; and do not use the software.</source>
        <translation>Este acuerdo se celebra entre usted y el fabricante de Lumeris. Regula el uso que usted haga del cliente de escritorio Lumeris («el software»). Al elegir &lt;b&gt;Acepto&lt;/b&gt;, usted lo acepta. Si no lo acepta, elija &lt;b&gt;Cancelar&lt;/b&gt; y no utilice el software.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1. What you may do</source>
        <translation>1. Lo que puede hacer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup.</source>
        <translation>Puede instalar y utilizar el software en ordenadores de su propiedad o bajo su control para usar los servicios de comunicación que le proporciona su proveedor de servicios. Puede conservar copias de seguridad.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2. What you may not do</source>
        <translation>2. Lo que no puede hacer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours.</source>
        <translation>No puede vender, alquilar ni prestar el software, eliminar sus avisos ni utilizarlo para infringir la ley, causar daños a terceros o acceder a sistemas y cuentas que no sean suyos.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3. Your service</source>
        <translation>3. Su servicio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider.</source>
        <translation>Las llamadas, los mensajes, la presencia, las reuniones y el buzón de voz los proporciona su proveedor de servicios conforme a sus propias condiciones. Los cargos, la disponibilidad y el soporte del servicio son un asunto entre usted y su proveedor de servicios.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>4. Emergency calls</source>
        <translation>4. Llamadas de emergencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help.</source>
        <translation>El software no sustituye a un teléfono convencional. Es posible que las llamadas de emergencia no funcionen o no transmitan su ubicación cuando su red, el suministro eléctrico o el servicio no estén disponibles. Disponga de otro medio para pedir ayuda.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>5. Your data</source>
        <translation>5. Sus datos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms.</source>
        <translation>El software guarda su configuración y un registro de su propia actividad en su ordenador. El registro nunca contiene su contraseña. Lo que su proveedor de servicios almacene sobre el uso que usted haga del servicio se rige por sus condiciones de privacidad.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>6. Updates</source>
        <translation>6. Actualizaciones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own.</source>
        <translation>El software puede ofrecer actualizaciones. Una actualización puede modificar o eliminar funciones. Este acuerdo también se aplica a las actualizaciones, salvo que estas vengan acompañadas de sus propias condiciones.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>7. No warranty</source>
        <translation>7. Sin garantía</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement.</source>
        <translation>El software se proporciona «tal cual», sin garantía de ningún tipo, en la medida en que lo permita la ley. El fabricante no será responsable de los daños indirectos o consecuentes derivados de su uso, en la medida en que lo permita la ley. Nada de lo dispuesto en este acuerdo limita los derechos que le otorga la legislación de su país y que no pueden limitarse mediante acuerdo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>8. Ending the agreement</source>
        <translation>8. Finalización del acuerdo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software.</source>
        <translation>Este acuerdo finaliza si usted lo incumple. Puede finalizarlo en cualquier momento eliminando el software. Cuando finalice, deberá dejar de utilizar el software.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>If you have questions about this agreement, contact your service provider.</source>
        <translation>Si tiene preguntas sobre este acuerdo, póngase en contacto con su proveedor de servicios.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <location filename="../settings/content/GeneralSettingsContent.cpp" line="+117" />
        <source>At the desk</source>
        <translation>En el escritorio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the move</source>
        <translation>En movimiento</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working from home</source>
        <translation>Teletrabajo</translation>
    </message>
    <message>
        <location line="+596" />
        <source>Opens a conversation with one click instead of two.</source>
        <translation>Abre una conversación con un clic en lugar de dos.</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Sign in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Lumeris when I log in to the computer</source>
        <translation>Iniciar Lumeris al iniciar sesión en el equipo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change password</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What makes a good password?</source>
        <translation>¿Qué es una buena contraseña?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Confirm the new password</source>
        <translation>Confirmar la contraseña nueva</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my password</source>
        <translation>Recordar mi contraseña</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save my sign-in details</source>
        <translation>Guardar mis datos de inicio de sesión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use work modes</source>
        <translation>Usar modos de trabajo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Work mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before deleting a contact</source>
        <translation>Preguntar antes de eliminar un contacto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before clearing a chat history</source>
        <translation>Preguntar antes de borrar el historial de chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for a note when I change my presence</source>
        <translation>Pedir una nota al cambiar mi presencia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before leaving a call</source>
        <translation>Preguntar antes de salir de una llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before starting a call or taking up a waiting session</source>
        <translation>Preguntar antes de iniciar una llamada o aceptar una sesión en espera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Play a sound for new conversations</source>
        <translation>Reproducir un sonido en conversaciones nuevas</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Show error and information banners at once</source>
        <translation>Mostrar al momento los avisos de error e información</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show tooltips</source>
        <translation>Mostrar descripciones emergentes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open conversations with a single click</source>
        <translation>Abrir conversaciones con un solo clic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show favorites at the top</source>
        <translation>Mostrar los favoritos arriba</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dark mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Compact list rows</source>
        <translation>Filas de lista compactas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check spelling as I type</source>
        <translation>Revisar la ortografía mientras escribo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Capitalize the first word of a sentence</source>
        <translation>Poner en mayúscula la primera palabra de una frase</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter a new password.</source>
        <translation>Introduzca una contraseña nueva.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The two new passwords differ.</source>
        <translation>Las dos contraseñas nuevas no coinciden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>(error %1)</source>
        <translation>(error %1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The start with the computer could not be set up.</source>
        <translation>No se pudo configurar el inicio con el equipo.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Setting up the start with the computer failed.</source>
        <translation>Falló la configuración del inicio con el equipo.</translation>
    </message>
</context>
<context>
    <name>IncomingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/IncomingCallsSettingsContent.cpp" line="+463" />
        <source>Do not disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reject calls from hidden numbers</source>
        <translation>Rechazar llamadas de números ocultos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call waiting</source>
        <translation>Llamada en espera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call forwarding</source>
        <translation>Desvío de llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward all calls</source>
        <translation>Desviar todas las llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I am busy</source>
        <translation>Desviar las llamadas cuando estoy ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls I do not answer</source>
        <translation>Desviar las llamadas que no contesto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I cannot be reached</source>
        <translation>Desviar las llamadas cuando no estoy localizable</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+97" />
        <source>Simultaneous ring</source>
        <translation>Timbre simultáneo</translation>
    </message>
    <message>
        <location line="-95" />
        <source>Ring these numbers with my calls</source>
        <translation>Hacer sonar estos números con mis llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls also ring at up to ten further phones at the same time. The first phone to answer takes the call.</source>
        <translation>Sus llamadas también suenan a la vez en hasta diez teléfonos más. El primer teléfono que contesta se queda con la llamada.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do not ring these numbers while I am in a call</source>
        <translation>No hacer sonar estos números mientras estoy en una llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+90" />
        <source>Remote locations</source>
        <translation>Ubicaciones remotas</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the locations that are on.</source>
        <translation>Otros teléfonos, como un móvil o un teléfono de casa, a los que pueden llegar sus llamadas. Las llamadas llegan a las ubicaciones activadas.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Let my calls reach my remote locations</source>
        <translation>Dejar que mis llamadas lleguen a mis ubicaciones remotas</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remote office</source>
        <translation>Oficina remota</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.</source>
        <translation>Sus llamadas suenan en otro teléfono, como el de casa o el de un hotel, como si estuviera en su puesto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remote-office number</source>
        <translation>Número de la oficina remota</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web page for incoming calls</source>
        <translation>Página web para llamadas entrantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Calls are not forwarded</source>
        <translation>Las llamadas no se desvían</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No further phone rings</source>
        <translation>No suena ningún otro teléfono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No remote location is on</source>
        <translation>Ninguna ubicación remota está activada</translation>
    </message>
    <message>
        <location line="+24" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – El proveedor rechazó el cambio (error %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>El proveedor no respondió a tiempo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>%1 is on, but no further number rings. Add a number.</source>
        <translation>%1 está activado, pero no suena ningún otro número. Añada un número.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: none is on, so your calls reach no further phone.</source>
        <translation>%1: ninguna está activada, así que sus llamadas no llegan a ningún otro teléfono.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter a web address that starts with http:// or https://.</source>
        <translation>Introduzca una dirección web que empiece por http:// o https://.</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../settings/content/PhoneNumberInput.cpp" line="+28" />
        <source>Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, at most %2 characters.</source>
        <translation>Introduzca un número de teléfono con dígitos y espacios, con + solo al principio: al menos %1 dígitos y como máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>LeftPaneButtonsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/LeftPaneButtonsModel.cpp" line="+253" />
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call history</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial pad</source>
        <translation>Teclado de marcación</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>LoginHandler</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="-238" />
        <source>Another account is still signed in.</source>
        <translation>Todavía hay otra cuenta con la sesión iniciada.</translation>
    </message>
    <message>
        <location filename="../commscore/account/signin/LoginHandler.cpp" line="+230" />
        <location filename="../commscore/session/CoreSession.cpp" line="+7" />
        <source>The user name or password is incorrect.</source>
        <translation>El nombre de usuario o la contraseña no son correctos.</translation>
    </message>
    <message>
        <location line="-180" />
        <source>Enter your user name.</source>
        <translation>Introduzca su nombre de usuario.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter your password.</source>
        <translation>Introduzca su contraseña.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Sign-in was cancelled.</source>
        <translation>Se canceló el inicio de sesión.</translation>
    </message>
</context>
<context>
    <name>LoginWindowController</name>
    <message>
        <location filename="../app/login/LoginWindowController.cpp" line="+343" />
        <source>User name and password</source>
        <translation>Nombre de usuario y contraseña</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Access code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Smart card</source>
        <translation>Tarjeta inteligente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Company single sign-on</source>
        <translation>Inicio de sesión único de la empresa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web sign-in</source>
        <translation>Inicio de sesión web</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number and PIN</source>
        <translation>Número de teléfono y PIN</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Guest access</source>
        <translation>Acceso de invitado</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Standard sign-in</source>
        <translation>Inicio de sesión estándar</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerQml.cpp" line="+333" />
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the phone</source>
        <translation>Al teléfono</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Be right back</source>
        <translation>Vuelvo enseguida</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Presentando</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a call</source>
        <translation>En una llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a meeting</source>
        <translation>En una reunión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do not disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presence unknown</source>
        <translation>Presencia desconocida</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowController.cpp" line="+505" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerAlerts.cpp" line="+211" />
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="+183" />
        <source>Do you want to delete the selected entry?</source>
        <translation>¿Desea eliminar la entrada seleccionada?</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Do you want to delete the %n selected entries?</source>
        <translation>
            <numerusform>¿Desea eliminar la %n entrada seleccionada?</numerusform>
            <numerusform>¿Desea eliminar las %n entradas seleccionadas?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47" />
        <source>Do you want to delete every call in your call history?</source>
        <translation>¿Desea eliminar todas las llamadas de su historial de llamadas?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you want to delete all your voice mails?</source>
        <translation>¿Desea eliminar todos sus mensajes de voz?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerSelection.cpp" line="+243" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>Asks before deleting one contact; %1 is its name</extracomment>
        <translation>¿Desea eliminar a %1 de sus contactos?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to delete the selected contacts?</source>
        <extracomment>Asks before deleting several selected contacts</extracomment>
        <translation>¿Desea eliminar los contactos seleccionados?</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="-36" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerCalls.cpp" line="+194" />
        <location line="+10" />
        <location line="+45" />
        <location line="+10" />
        <source>Call</source>
        <extracomment>Title of the box that asks before calling a number from elsewhere
----------
Button that starts the call the box asks about
----------
Title of the box that asks before calling the selected contact</extracomment>
        <translation>Llamar</translation>
    </message>
    <message>
        <location line="-63" />
        <location line="+55" />
        <source>Do you want to call %1?</source>
        <extracomment>Asks before calling a number; %1 is the number
----------
Asks before calling a contact; %1 is the name</extracomment>
        <translation>¿Desea llamar a %1?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerRoom.cpp" line="+123" />
        <source>A new guest link replaces the current one: guests with the old link, also those waiting in your room's lobby, can no longer join.</source>
        <translation>Un nuevo enlace de invitado sustituye al actual: los invitados con el enlace anterior, incluidos los que esperan en el vestíbulo de su sala, ya no podrán unirse.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new guest link replaces the current one: guests with the old link can no longer join.</source>
        <translation>Un nuevo enlace de invitado sustituye al actual: los invitados con el enlace anterior ya no podrán unirse.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <translation>Restablecer enlace de invitado</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reset Link</source>
        <translation>Restablecer enlace</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerPicture.cpp" line="+35" />
        <source>Change Picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>This conversation is no longer available.</source>
        <translation>Esta conversación ya no está disponible.</translation>
    </message>
</context>
<context>
    <name>MediaSettingsContent</name>
    <message>
        <source>Choose a ring tone</source>
        <translation>Elegir un tono de llamada</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Archivos de sonido (*.wav *.mp3 *.ogg)</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altavoces</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Use these audio devices</source>
        <translation>Usar estos dispositivos de audio</translation>
    </message>
    <message>
        <source>Ring on</source>
        <translation>Sonar en</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Use this camera</source>
        <translation>Usar esta cámara</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>Test with a call to voice mail</source>
        <translation>Probar con una llamada al buzón de voz</translation>
    </message>
    <message>
        <source>The chosen sound file is gone; the default tone rings instead.</source>
        <translation>El archivo de sonido elegido ya no existe; suena el tono predeterminado.</translation>
    </message>
    <message>
        <source>Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.</source>
        <translation>Solo un archivo de sonido (WAV, MP3 u OGG) de 5 MB como máximo puede ser tono de llamada.</translation>
    </message>
    <message>
        <source>The sound file cannot be read, so nothing plays.</source>
        <translation>No se puede leer el archivo de sonido, así que no suena nada.</translation>
    </message>
    <message>
        <source>Same as the call audio</source>
        <translation>Igual que el audio de la llamada</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The chosen device is not present; the default is used until it is back.</source>
        <translation>El dispositivo elegido no está presente; se usa el predeterminado hasta que vuelva.</translation>
    </message>
</context>
<context>
    <name>MenuBarHandler</name>
    <message>
        <location filename="../menus/handler/ElideMenuText.cpp" line="+17" />
        <source>…</source>
        <comment>ellipsis of a shortened menu text</comment>
        <translation>…</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+259" />
        <source>Profile Shown: %1</source>
        <extracomment>%1 is the shared word for a choice that is on.</extracomment>
        <translation>Perfil visible: %1</translation>
    </message>
</context>
<context>
    <name>MenuDefinitions</name>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+437" />
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contacts</source>
        <comment>menu title</comment>
        <translation>&amp;Contactos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;all</source>
        <comment>menu title</comment>
        <translation>&amp;Llamada</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ommunications</source>
        <comment>menu title</comment>
        <translation>C&amp;omunicaciones</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;View</source>
        <comment>menu title</comment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Meeting</source>
        <comment>menu title</comment>
        <translation>&amp;Reunión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Card</source>
        <comment>menu title</comment>
        <translation>&amp;Tarjeta de contacto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Groups</source>
        <comment>menu title</comment>
        <translation>&amp;Grupos de contactos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;As</source>
        <comment>menu title</comment>
        <translation>Llamar &amp;como</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Voice Mail</source>
        <comment>menu title</comment>
        <translation>&amp;Buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;History</source>
        <comment>menu title</comment>
        <translation>&amp;Historial de llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hat History</source>
        <comment>menu title</comment>
        <translation>Historial de &amp;chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice &amp;Mail History</source>
        <comment>menu title</comment>
        <translation>Historial del buzón de &amp;voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>My &amp;Room</source>
        <comment>menu title</comment>
        <translation>&amp;Mi sala</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Sharing</source>
        <comment>menu title</comment>
        <translation>&amp;Compartir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Transfer To</source>
        <comment>menu title</comment>
        <translation>&amp;Transferir a</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Conference With</source>
        <comment>menu title</comment>
        <translation>&amp;Conferencia con</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Recording</source>
        <comment>menu title</comment>
        <translation>&amp;Grabación de llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Contacto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Añadir al grupo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>&amp;Quitar del grupo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;With</source>
        <comment>menu title</comment>
        <translation>Llamar &amp;con</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sign In</source>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Cancel Sign-In</source>
        <translation>&amp;Cancelar inicio de sesión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign &amp;Out</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;Room</source>
        <translation>&amp;Abrir sala</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Controls</source>
        <translation>&amp;Controles de llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Up</source>
        <translation>S&amp;ubir volumen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Down</source>
        <translation>&amp;Bajar volumen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;1</source>
        <translation>Opción de llamada &amp;1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;2</source>
        <translation>Opción de llamada &amp;2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;3</source>
        <translation>Opción de llamada &amp;3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Call &amp;Feature</source>
        <translation>Iniciar &amp;función de llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close Tab</source>
        <translation>&amp;Cerrar pestaña</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Next Tab</source>
        <translation>Pestaña &amp;siguiente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Previous Tab</source>
        <translation>Pestaña &amp;anterior</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on &amp;Top</source>
        <translation>Siempre en primer &amp;plano</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;My Room</source>
        <translation>Abrir &amp;mi sala</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Contacts</source>
        <translation>Mostrar &amp;contactos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Directory</source>
        <translation>Mostrar &amp;directorio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as &amp;Read</source>
        <translation>Marcar todo como &amp;leído</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial &amp;Pad</source>
        <translation>&amp;Teclado de marcación</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Web Page &amp;%1</source>
        <translation>Página web &amp;%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hub</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Busy Lamp Field</source>
        <translation>&amp;Campo de luces de ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Call &amp;History</source>
        <translation>Mostrar &amp;historial de llamadas</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;lear History</source>
        <translation>&amp;Borrar historial</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show C&amp;hat History</source>
        <translation>Mostrar historial de c&amp;hat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All Chats as &amp;Read</source>
        <translation>Marcar todos los chats como &amp;leídos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Voice Mails</source>
        <translation>Mostrar mensajes de &amp;voz</translation>
    </message>
    <message>
        <location line="+8" />
        <source>New &amp;Contact</source>
        <translation>Nuevo c&amp;ontacto</translation>
    </message>
    <message>
        <location line="-100" />
        <source>&amp;Own Contact</source>
        <comment>menu title</comment>
        <translation>Mi &amp;contacto</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Change &amp;Location...</source>
        <translation>Cambiar &amp;ubicación...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change &amp;Picture...</source>
        <translation>Cambiar &amp;imagen...</translation>
    </message>
    <message>
        <location line="+34" />
        <source>New &amp;Group Chat</source>
        <translation>Nuevo chat de &amp;grupo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New &amp;Space</source>
        <translation>Nuevo &amp;espacio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New Contact Gro&amp;up</source>
        <translation>Nuevo gr&amp;upo de contactos</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Remove Contact</source>
        <translation>&amp;Quitar contacto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Request a Call</source>
        <translation>&amp;Solicitar una llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Main Window</source>
        <translation>Mostrar la ventana &amp;principal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dial Pad</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Window</source>
        <translation>Mostrar en &amp;ventana</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Tab</source>
        <translation>Mostrar en &amp;pestaña</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hide Window</source>
        <translation>&amp;Ocultar ventana</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Lock Conference</source>
        <translation>&amp;Bloquear la conferencia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Unlock Conference</source>
        <translation>&amp;Desbloquear la conferencia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter &amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit &amp;Full Screen</source>
        <translation>&amp;Salir de pantalla completa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Participants</source>
        <translation>Mostrar &amp;participantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Participants</source>
        <translation>Ocultar &amp;participantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dismiss All Participants</source>
        <translation>&amp;Expulsar a todos los participantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Silenciar a todos los participantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>U&amp;nmute All Participants</source>
        <translation>&amp;Activar el audio de todos los participantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Meeting Window</source>
        <translation>Mostrar la ventana de la &amp;reunión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Start Sharing</source>
        <translation>&amp;Iniciar uso compartido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Pausar uso compartido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Resume Sharing</source>
        <translation>&amp;Reanudar uso compartido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajustar a la ventana</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;50%</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;200%</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>S&amp;top Sharing</source>
        <translation>&amp;Detener uso compartido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the &amp;Application While Sharing</source>
        <translation>Mostrar la &amp;aplicación al compartir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Allow Participants to Share</source>
        <translation>&amp;Permitir que los participantes compartan</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy Attendees</source>
        <translation>&amp;Copiar asistentes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Video Preview</source>
        <translation>Mostrar &amp;vista previa de vídeo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Video Preview</source>
        <translation>Ocultar &amp;vista previa de vídeo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;End Meeting</source>
        <translation>&amp;Finalizar reunión</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-34" />
        <source>Stop Call &amp;Feature</source>
        <translation>Detener &amp;función de llamada</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>A&amp;dd to Contacts</source>
        <translation>&amp;Añadir a contactos</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>Stop Participant's Shar&amp;e</source>
        <translation>D&amp;etener el uso compartido del participante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Contact</source>
        <translation>&amp;Guardar contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel &amp;Editing</source>
        <translation>&amp;Cancelar la edición</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from Directory</source>
        <translation>&amp;Importar del directorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Mute</source>
        <translation>&amp;Silenciar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Unmute</source>
        <translation>&amp;Activar sonido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send &amp;Message</source>
        <translation>Enviar &amp;mensaje</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Dismiss</source>
        <translation>&amp;Expulsar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make &amp;Presenter</source>
        <translation>Hacer &amp;presentador</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Revoke Presenter</source>
        <translation>&amp;Retirar presentador</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Layout</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Audio Call</source>
        <translation>Llamada de &amp;audio</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/MessageBoxDialog.cpp" line="+149" />
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore De&amp;faults</source>
        <translation>Restaurar valores &amp;predeterminados</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save A&amp;ll</source>
        <translation>Guardar t&amp;odo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1" />
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;bort</source>
        <translation>A&amp;nular</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Do not show this message again</source>
        <translation>&amp;No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>NativeMenuBuilder</name>
    <message>
        <location filename="../menus/builder/NativeMenuBuilder.cpp" line="+238" />
        <source>number</source>
        <extracomment>Fills a number's label: &quot;Work %1&quot; reads &quot;Work phone&quot;.</extracomment>
        <translation>número</translation>
    </message>
    <message>
        <location line="+0" />
        <source>phone</source>
        <translation>teléfono</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Work %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 del trabajo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mobile %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 móvil</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Home %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 de casa</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Extension %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 de extensión</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pager %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 del buscapersonas</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Other %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Otro %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>: </source>
        <extracomment>Between a number's label and the number, as in &quot;Work phone: +1 555 0101&quot;.</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <location line="+125" />
        <source>Copy to %1</source>
        <comment>contact group</comment>
        <translation>Copiar a %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Copy to Group</source>
        <comment>contact group</comment>
        <translation>Copiar al grupo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move to %1</source>
        <comment>contact group</comment>
        <translation>Mover a %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move to Group</source>
        <comment>contact group</comment>
        <translation>Mover al grupo</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Move Group to Top</source>
        <comment>contact group</comment>
        <translation>Mover el grupo al principio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group Up</source>
        <comment>contact group</comment>
        <translation>Subir el grupo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move Group Down</source>
        <comment>contact group</comment>
        <translation>Bajar el grupo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group to Bottom</source>
        <comment>contact group</comment>
        <translation>Mover el grupo al final</translation>
    </message>
    <message>
        <location line="+63" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+16" />
        <source>Send Message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+13" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+2" />
        <location line="+3" />
        <source>Show Call</source>
        <translation>Mostrar llamada</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Add Call</source>
        <translation>Añadir llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-2" />
        <source>Call from This Computer</source>
        <translation>Llamar desde este ordenador</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+6" />
        <source>Show Desk Phone Call</source>
        <translation>Mostrar llamada del teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+3" />
        <source>Call from Desk Phone</source>
        <translation>Llamar desde el teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-1" />
        <source>Add Desk Phone Call</source>
        <translation>Añadir llamada del teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from My Desk Phone</source>
        <translation>Llamar desde mi teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-5" />
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Shared Screen</source>
        <translation>Mostrar pantalla compartida</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Share Screen</source>
        <translation>Compartir pantalla</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+9" />
        <source>Presence Shown: %1</source>
        <extracomment>%1 is the shared &quot;Yes&quot;.</extracomment>
        <translation>Presencia visible: %1</translation>
    </message>
</context>
<context>
    <name>NoticeBoxes</name>
    <message>
        <location filename="../menus/context/NoticeBoxes.cpp" line="+15" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is full</comment>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is full. Delete messages to make room for new ones.</source>
        <translation>Su buzón de voz está lleno. Elimine mensajes para dejar espacio a los nuevos.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is almost full</comment>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is almost full.</source>
        <translation>Su buzón de voz está casi lleno.</translation>
    </message>
</context>
<context>
    <name>OutgoingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/OutgoingCallsSettingsContent.cpp" line="+309" />
        <source>Stop using it for calls</source>
        <translation>Dejar de usarla para llamadas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Use it for calls</source>
        <translation>Usarla para llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call me back when a busy number is free</source>
        <translation>Devolverme la llamada cuando un número ocupado quede libre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call a selected number with a hot key</source>
        <translation>Llamar a un número seleccionado con una tecla de acceso rápido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select a phone number in any application and press the hot key to call it.</source>
        <translation>Seleccione un número de teléfono en cualquier aplicación y pulse la tecla de acceso rápido para llamarlo.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hot key</source>
        <translation>Tecla de acceso rápido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another application uses this hot key.</source>
        <translation>Otra aplicación usa esta tecla de acceso rápido.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide my number</source>
        <translation>Ocultar mi número</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is the default application for calls on this computer.</source>
        <translation>%1 es la aplicación predeterminada para llamadas en este equipo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not the default application for calls on this computer.</source>
        <translation>%1 no es la aplicación predeterminada para llamadas en este equipo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Confirm numbers from other applications</source>
        <translation>Confirmar números de otras aplicaciones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call started from a link or another application waits until you confirm its number.</source>
        <translation>Una llamada iniciada desde un enlace u otra aplicación espera hasta que confirme el número.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – El proveedor rechazó el cambio (error %2).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>El proveedor no respondió a tiempo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The outgoing call settings could not be changed.</source>
        <translation>No se pudo cambiar la configuración de llamadas salientes.</translation>
    </message>
</context>
<context>
    <name>OwnPictureChanger</name>
    <message>
        <location filename="../ui/mainwindow/presence/OwnPictureChanger.cpp" line="+66" />
        <source>Change Picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+60" />
        <source>The picture file cannot be found.</source>
        <translation>No se encuentra el archivo de imagen.</translation>
    </message>
    <message>
        <location line="-57" />
        <source>Only a picture file can be chosen, not a folder or a link.</source>
        <translation>Solo se puede elegir un archivo de imagen, no una carpeta ni un enlace.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+15" />
        <source>The picture file is empty.</source>
        <translation>El archivo de imagen está vacío.</translation>
    </message>
    <message>
        <location line="-13" />
        <location line="+15" />
        <source>The picture file is larger than %1 MB.</source>
        <translation>El archivo de imagen ocupa más de %1 MB.</translation>
    </message>
    <message>
        <location line="-5" />
        <source>The picture file cannot be read.</source>
        <translation>No se puede leer el archivo de imagen.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).</source>
        <translation>El archivo no es una imagen en un formato compatible (PNG, JPEG, BMP o GIF).</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>The picture is larger than %1 × %1 pixels.</source>
        <translation>La imagen mide más de %1 × %1 píxeles.</translation>
    </message>
    <message>
        <location line="-2" />
        <source>The picture file is damaged and cannot be read.</source>
        <translation>El archivo de imagen está dañado y no se puede leer.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>The picture cannot be changed now.</source>
        <translation>No se puede cambiar la imagen en este momento.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The picture could not be saved.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PasswordChangeDialog.cpp" line="+151" />
        <source>&amp;Current password:</source>
        <translation>Contraseña &amp;actual:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;New password:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;onfirm new password:</source>
        <translation>C&amp;onfirmar nueva contraseña:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remember my password</source>
        <translation>Recordar mi contraseña</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+112" />
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <location line="-98" />
        <source>Password Not Changed</source>
        <translation>No se cambió la contraseña</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Enter your current password, then your new password twice.</source>
        <translation>Introduzca su contraseña actual y, a continuación, la nueva contraseña dos veces.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Changing your password...</source>
        <translation>Cambiando la contraseña...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password could not be changed. Try again later.</source>
        <translation>No se pudo cambiar la contraseña. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Your password must be changed before you can go on using your account.</source>
        <translation>Debe cambiar la contraseña para poder seguir usando su cuenta.</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Enter a new password.</source>
        <translation>Introduzca una nueva contraseña.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new passwords do not match.</source>
        <translation>Las nuevas contraseñas no coinciden.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Your password has been changed.</source>
        <translation>Se ha cambiado la contraseña.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error code:</source>
        <translation>Código de error:</translation>
    </message>
</context>
<context>
    <name>PendingSettingsContent</name>
    <message>
        <location filename="../settings/content/PendingSettingsContent.cpp" line="+17" />
        <source>The settings of this page come with a later version of the client.</source>
        <translation>Los ajustes de esta página llegarán con una versión posterior del cliente.</translation>
    </message>
</context>
<context>
    <name>PresenceHelper</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceHelper.cpp" line="+263" />
        <location line="+462" />
        <source>Do not disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <location line="-462" />
        <location line="+328" />
        <source>Presence</source>
        <translation>Presencia</translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+41" />
        <source>Presence settings...</source>
        <translation>Configuración de presencia...</translation>
    </message>
    <message>
        <location line="-39" />
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced presence</source>
        <translation>Presencia avanzada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Custom states</source>
        <translation>Estados personalizados</translation>
    </message>
    <message>
        <location line="+314" />
        <source>Your presence is set automatically again.</source>
        <translation>Su presencia vuelve a establecerse automáticamente.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your presence cannot be set automatically at the moment.</source>
        <translation>En este momento no se puede establecer su presencia automáticamente.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive (set by you)</source>
        <translation>Inactivo (establecido por usted)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+102" />
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away (set by you)</source>
        <translation>Ausente (establecido por usted)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-4" />
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+99" />
        <source>On a call</source>
        <translation>En una llamada</translation>
    </message>
    <message>
        <location line="-96" />
        <source>Available (set by you)</source>
        <translation>Disponible (establecido por usted)</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+33" />
        <location filename="../settings/content/ServicesAgentState.cpp" line="+66" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-2" />
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="-31" />
        <source>Be right back</source>
        <translation>Vuelvo enseguida</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy (set by you)</source>
        <translation>Ocupado (establecido por usted)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+4" />
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Presentando</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away from the office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Focusing</source>
        <translation>Concentrado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On a video call</source>
        <translation>En una videollamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out to lunch</source>
        <translation>Salí a comer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On vacation</source>
        <translation>De vacaciones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working remotely</source>
        <translation>Teletrabajando</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stepped out</source>
        <translation>He salido un momento</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+65" />
        <source>In a meeting</source>
        <translation>En una reunión</translation>
    </message>
    <message>
        <location line="-63" />
        <source>Commuting</source>
        <translation>De camino</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Out for the day</source>
        <translation>Fuera por hoy</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Turn off do not disturb</source>
        <translation>Desactivar No molestar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For %1 minutes</source>
        <translation>Durante %1 minutos</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>For %n hour(s)</source>
        <translation>
            <numerusform>Durante %n hora</numerusform>
            <numerusform>Durante %n horas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21" />
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sharing the screen</source>
        <translation>Compartiendo la pantalla</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 until %2</source>
        <translation>%1 hasta %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Active %1 minutes ago</source>
        <translation>Activo hace %1 minutos</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Active %n hour(s) ago</source>
        <translation>
            <numerusform>Activo hace %n hora</numerusform>
            <numerusform>Activo hace %n horas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last active %1</source>
        <translation>Última actividad: %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>tomorrow at %1</source>
        <translation>mañana a las %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
</context>
<context>
    <name>PresenceNoteDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+93" />
        <source>Where are you working from?</source>
        <translation>¿Desde dónde trabaja?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your location goes out with your presence. Choose the detected location or describe where you are.</source>
        <translation>Su ubicación se envía junto con su presencia. Elija la ubicación detectada o describa dónde se encuentra.</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="+164" />
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Detected location</source>
        <translation>Ubicación detectada</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Somewhere else:</source>
        <translation>Otro lugar:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ask me again next time</source>
        <translation>Volver a preguntar la próxima vez</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Describe your location</source>
        <translation>Describa su ubicación</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="-13" />
        <source>No time zone</source>
        <translation>Sin zona horaria</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Time zones:</source>
        <translation>Zonas horarias:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This computer</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Last used</source>
        <translation>Usado por última vez</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Shown to others: %1 %2</source>
        <translation>Visible para otros: %1 %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Detected location: %1 %2</source>
        <translation>Ubicación detectada: %1 %2</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Detected location: not known</source>
        <extracomment>The detected-location choice when nothing was detected</extracomment>
        <translation>Ubicación detectada: desconocida</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No location is shown</source>
        <translation>No se muestra ninguna ubicación</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceRequestDialog.cpp" line="+64" />
        <source>Presence requests</source>
        <translation>Solicitudes de presencia</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <location filename="../app/start/ProcessEntry.cpp" line="+113" />
        <source>The provider settings cannot be used, so the client cannot start.
%1</source>
        <translation>No se puede usar la configuración del proveedor, por lo que el cliente no puede iniciarse.
%1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The provider settings name application mode %1, which this client does not know, so it cannot start.</source>
        <translation>La configuración del proveedor indica el modo de aplicación %1, que este cliente no reconoce, por lo que no puede iniciarse.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Lumeris is already running, but it did not take this command line.</source>
        <translation>Lumeris ya se está ejecutando, pero no aceptó esta línea de comandos.</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptDialog.cpp" line="+33" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PromptForm</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptForm.cpp" line="+70" />
        <source>&amp;User name:</source>
        <translation>Nombre de &amp;usuario:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/framework/window/SharedHelpers.cpp" line="+101" />
        <source>Calling service</source>
        <translation>Servicio de llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messaging service</source>
        <translation>Servicio de mensajería</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory service</source>
        <translation>Servicio de directorio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting service</source>
        <translation>Servicio de reuniones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Other service</source>
        <translation>Otro servicio</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 h %2 min</source>
        <extracomment>A duration: %1 hours (days counted in hours), %2 minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 min</source>
        <extracomment>A duration in minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 s</source>
        <extracomment>A duration in seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This message was removed.</source>
        <translation>Este mensaje se ha eliminado.</translation>
    </message>
</context>
<context>
    <name>QmlHelper</name>
    <message>
        <location filename="../ui/framework/window/QmlHelper.cpp" line="+100" />
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Buscapersonas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <location line="+127" />
        <source> (%1)</source>
        <extracomment>A keyboard shortcut hint after a title; %1 is the key sequence.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <location line="+106" />
        <location line="+41" />
        <source>%1 %2</source>
        <extracomment>A date and a time: %1 is the date, %2 the time.
----------
A history time: %1 is the short day name within the last week, else the date; %2 the time.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-34" />
        <source>until %1</source>
        <extracomment>The end time of a presence state today; %1 is the time.</extracomment>
        <translation>hasta %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other contacts</source>
        <translation>Otros contactos</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Moderators</source>
        <translation>Moderadores</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Missed call</source>
        <translation>Llamada perdida</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Voicemail</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail, %1</source>
        <extracomment>A voice mail's length, as in &quot;Voicemail, 0:38&quot;.</extracomment>
        <translation>Mensaje de voz, %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing call</source>
        <translation>Llamada saliente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined call</source>
        <translation>Llamada rechazada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answered on another device</source>
        <translation>Respondida en otro dispositivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, %2</source>
        <extracomment>A call's kind and its length, as in &quot;Outgoing call, 5:12&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+81" />
        <location line="+3" />
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number withheld</source>
        <translation>Número oculto</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Open the hub</source>
        <translation>Abrir el hub</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The hub is not available</source>
        <translation>El hub no está disponible</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Smile</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laugh</source>
        <translation>Risa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wink</source>
        <translation>Guiño</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cry</source>
        <translation>Llanto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry</source>
        <translation>Enfadado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Surprised</source>
        <translation>Sorprendido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tongue out</source>
        <translation>Sacar la lengua</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kiss</source>
        <translation>Beso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cool</source>
        <translation>Genial</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confused</source>
        <translation>Confundido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Embarrassed</source>
        <translation>Avergonzado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleepy</source>
        <translation>Somnoliento</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sick</source>
        <translation>Enfermo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angel</source>
        <translation>Ángel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devil</source>
        <translation>Diablo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Broken heart</source>
        <translation>Corazón roto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Pulgar arriba</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Pulgar abajo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clap</source>
        <translation>Aplauso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party</source>
        <translation>Fiesta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beer</source>
        <translation>Cerveza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cake</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gift</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <location line="+81" />
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <location line="+66" />
        <source>This feature is not supported in this version.</source>
        <translation>Esta función no es compatible con esta versión.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>No messages yet</source>
        <translation>Aún no hay mensajes</translation>
    </message>
</context>
<context>
    <name>RequestedWindows</name>
    <message>
        <location filename="../app/wiring/RequestedWindows.cpp" line="+92" />
        <source>%1 cannot reach your service at the moment. Calls, chat and presence may not work until the connection returns.</source>
        <translation>%1 no puede acceder a su servicio en este momento. Es posible que las llamadas, el chat y la presencia no funcionen hasta que se restablezca la conexión.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your service is not available at the moment. Calls, chat and presence may not work until it returns.</source>
        <comment>status notice without the application name</comment>
        <translation>Su servicio no está disponible en este momento. Es posible que las llamadas, el chat y la presencia no funcionen hasta que vuelva a estar disponible.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Service status</source>
        <translation>Estado del servicio</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Command finished</source>
        <comment>title of the command notice</comment>
        <translation>Comando finalizado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command you started has finished.</source>
        <translation>El comando que inició ha finalizado.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ResultDialog.cpp" line="+64" />
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Password required</source>
        <translation>Contraseña necesaria</translation>
    </message>
</context>
<context>
    <name>ResultDialogTexts</name>
    <message>
        <location line="+15" />
        <source>The server needs your password to go on.</source>
        <comment>password result</comment>
        <translation>El servidor necesita su contraseña para continuar.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The password was not accepted. Enter it again.</source>
        <comment>password result</comment>
        <translation>No se aceptó la contraseña. Vuelva a introducirla.</translation>
    </message>
</context>
<context>
    <name>SearchGroupItemsModel</name>
    <message>
        <location filename="../models/search/SearchGroupWatcher.cpp" line="+87" />
        <source>, </source>
        <extracomment>Joins the names of a conversation's participants, as in &quot;Ann, Bob&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4" />
        <source> +%1</source>
        <extracomment>More participants than the names shown, as in &quot;Ann, Bob, Carl +2&quot;.</extracomment>
        <translation> +%1</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind1</name>
    <message>
        <location filename="../models/search/SearchGroupKind1.cpp" line="+23" />
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind10</name>
    <message>
        <location filename="../models/search/SearchGroupKind10.cpp" line="+24" />
        <source>Other contacts</source>
        <translation>Otros contactos</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind6</name>
    <message>
        <location filename="../models/search/SearchGroupKind6.cpp" line="+24" />
        <source>Address book</source>
        <translation>Libreta de direcciones</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind7</name>
    <message>
        <location filename="../models/search/SearchGroupKind7.cpp" line="+24" />
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind9</name>
    <message>
        <location filename="../models/search/SearchGroupKind9.cpp" line="+30" />
        <source>Messages in spaces</source>
        <translation>Mensajes en espacios</translation>
    </message>
</context>
<context>
    <name>SearchGroupKinds11to13</name>
    <message>
        <location filename="../models/search/SearchGroupKinds11to13.cpp" line="+26" />
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>SearchManager</name>
    <message>
        <location filename="../models/search/SearchManager.cpp" line="+141" />
        <source>Recent searches</source>
        <extracomment>The header of the list of the last searches</extracomment>
        <translation>Búsquedas recientes</translation>
    </message>
    <message>
        <location line="+173" />
        <source>Calls</source>
        <extracomment>The header of the calls found in the history</extracomment>
        <translation>Llamadas</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voicemails</source>
        <extracomment>The header of the voice mails found in the history</extracomment>
        <translation>Mensajes de voz</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <location filename="../models/search/SearchPage.cpp" line="+183" />
        <source>All</source>
        <extracomment>A page of search results: everything found, in groups</extracomment>
        <translation>Todo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Messages</source>
        <extracomment>A page of search results: the chat messages found</extracomment>
        <translation>Mensajes</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Spaces</source>
        <extracomment>A page of search results: the spaces found</extracomment>
        <translation>Espacios</translation>
    </message>
    <message>
        <location line="+3" />
        <source>People</source>
        <extracomment>A page of search results: the people found</extracomment>
        <translation>Personas</translation>
    </message>
    <message>
        <location line="+3" />
        <source>History</source>
        <extracomment>A page of search results: the call and chat history found</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Files</source>
        <extracomment>A page of search results: the files found</extracomment>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>ServicesSettingsContent</name>
    <message>
        <location filename="../settings/content/ServicesSettingsContent.cpp" line="+131" />
        <source>Show %1 in the main window</source>
        <translation>Mostrar %1 en la ventana principal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 gathers your calls, messages and meetings in one view.</source>
        <translation>%1 reúne sus llamadas, mensajes y reuniones en una sola vista.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the busy lamp field window</source>
        <translation>Mostrar la ventana de indicadores de ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert me when a monitored line rings</source>
        <translation>Avisarme cuando suene una línea supervisada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a tone</source>
        <translation>Avisar con un tono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a notification</source>
        <translation>Avisar con una notificación</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only while I am available</source>
        <translation>Solo cuando esté disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pick up monitored calls with one click</source>
        <translation>Contestar las llamadas supervisadas con un clic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert tone</source>
        <translation>Tono de aviso</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward my calls by availability</source>
        <translation>Desviar mis llamadas según mi disponibilidad</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Estado de agente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You are not a member of any call queue.</source>
        <translation>No es miembro de ninguna cola de llamadas.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with this computer</source>
        <translation>Controlar las llamadas con este equipo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with my desk phone</source>
        <translation>Controlar las llamadas con mi teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Desk phone number</source>
        <translation>Número del teléfono de escritorio</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Do not forward</source>
        <translation>No desviar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to</source>
        <translation>Desviar a</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to voice mail</source>
        <translation>Desviar al buzón de voz</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The agent state could not be changed. Try again later.</source>
        <comment>services page error</comment>
        <translation>No se pudo cambiar el estado de agente. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call-control mode cannot be changed during a call.</source>
        <comment>services page error</comment>
        <translation>El modo de control de llamadas no se puede cambiar durante una llamada.</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesAgentState.cpp" line="-35" />
        <source>Joined</source>
        <translation>Unido</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not joined</source>
        <translation>No unido</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unavailable</source>
        <comment>agent state</comment>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Signed in</source>
        <comment>agent state</comment>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed in to your call queues; their calls do not reach you yet.</source>
        <translation>Ha iniciado sesión en sus colas de llamadas; sus llamadas aún no le llegan.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Calls from your call queues reach you.</source>
        <translation>Las llamadas de sus colas le llegan.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calls from your call queues do not reach you.</source>
        <translation>Las llamadas de sus colas no le llegan.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wrap-up</source>
        <comment>agent state</comment>
        <translation>Trabajo posterior</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You finish your last call's work; the next call waits until you are done.</source>
        <translation>Termina el trabajo de su última llamada; la siguiente espera hasta que acabe.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Signed out</source>
        <comment>agent state</comment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed out of your call queues.</source>
        <translation>Ha cerrado sesión en sus colas de llamadas.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not taking queue calls</source>
        <translation>Sin llamadas de cola</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: %2</source>
        <comment>agent state with a reason</comment>
        <extracomment>An agent state with its reason: the state, then the reason's name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesBusyLampField.cpp" line="+194" />
        <source>Choose an alert tone</source>
        <translation>Elegir un tono de alerta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Archivos de sonido (*.wav *.mp3 *.ogg)</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../ui/windows/SessionDebugWindow.cpp" line="+9" />
        <source>Session Debug</source>
        <translation>Depuración de sesiones</translation>
    </message>
</context>
<context>
    <name>SettingsItemGallery</name>
    <message>
        <location filename="../ui/windows/SettingsItemGallery.cpp" line="+199" />
        <source>Choose a ring tone</source>
        <translation>Elegir un tono de llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Archivos de sonido (*.wav *.mp3)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Send unanswered calls to voicemail</source>
        <translation>Enviar las llamadas no contestadas al buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tell me about new voice messages</source>
        <translation>Avisarme de los mensajes de voz nuevos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my sign-in</source>
        <translation>Recordar mi inicio de sesión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away message</source>
        <translation>Mensaje de ausencia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number to call back</source>
        <translation>Número de devolución de llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of rings</source>
        <translation>Número de tonos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When I am busy</source>
        <translation>Cuando estoy ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send the call to voicemail</source>
        <translation>Enviar la llamada al buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward the call to my number</source>
        <translation>Desviar la llamada a mi número</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Let it ring</source>
        <translation>Dejar que suene</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ring tone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the call services hub</source>
        <translation>Abrir el centro de servicios de llamada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This entry is not valid.</source>
        <translation>Esta entrada no es válida.</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settings/model/SettingsPage.cpp" line="+299" />
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio and Video</source>
        <translation>Audio y vídeo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Calls</source>
        <translation>Llamadas entrantes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Calls</source>
        <translation>Llamadas salientes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <location filename="../settings/model/SettingsSection.cpp" line="+58" />
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start and sign-in</source>
        <translation>Inicio y acceso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversations</source>
        <translation>Conversaciones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application mode</source>
        <translation>Modo de la aplicación</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio devices</source>
        <translation>Dispositivos de audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Default call application</source>
        <translation>Aplicación de llamadas predeterminada</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy lamp field</source>
        <translation>Panel de líneas ocupadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forwarding by presence</source>
        <translation>Desvío según la presencia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Estado del agente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call control</source>
        <translation>Control de llamadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension options</source>
        <translation>Opciones de extensiones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More extensions</source>
        <translation>Más extensiones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installed extensions</source>
        <translation>Extensiones instaladas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More settings</source>
        <translation>Más ajustes</translation>
    </message>
</context>
<context>
    <name>ShareControlPanelWindow</name>
    <message>
        <location filename="../ui/sessions/manager/ShareControlPanelWindow.cpp" line="+45" />
        <source>Sharing controls</source>
        <translation>Controles de uso compartido</translation>
    </message>
</context>
<context>
    <name>ShareSelectorWindow</name>
    <message>
        <location filename="../ui/windows/ShareSelectorWindow.cpp" line="+31" />
        <source>Choose what to share</source>
        <translation>Elegir qué compartir</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <location filename="../ui/framework/text/SharedTextFunctions.cpp" line="+13" />
        <location filename="../settings/model/SettingsSection.cpp" line="-22" />
        <source>Hub</source>
        <comment>Name of the view that gathers calls, messages and meetings</comment>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <comment>Name of the start view</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not available</source>
        <comment>Menu entry shown in place of a command that cannot be used</comment>
        <translation>No disponible</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Call Services</source>
        <translation>Servicios de llamada</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The network is not available.</source>
        <comment>Error message shown to the user</comment>
        <translation>La red no está disponible.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The user name or password is not correct.</source>
        <comment>Error message shown to the user</comment>
        <translation>El nombre de usuario o la contraseña no son correctos.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The server ended the session.</source>
        <comment>Error message after the provider closed the connection</comment>
        <translation>El servidor finalizó la sesión.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file is too large to send.</source>
        <comment>Error message shown to the user</comment>
        <translation>El archivo es demasiado grande para enviarlo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The contact could not be found.</source>
        <comment>Error message shown to the user</comment>
        <translation>No se encontró el contacto.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The meeting has already ended.</source>
        <comment>Error message shown to the user</comment>
        <translation>La reunión ya ha finalizado.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The operation could not be completed.</source>
        <comment>Error message shown to the user</comment>
        <translation>No se pudo completar la operación.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>0</source>
        <comment>Signed offset of zero</comment>
        <translation>0</translation>
    </message>
    <message>
        <location line="+2" />
        <source>+%1</source>
        <comment>Positive signed offset</comment>
        <translation>+%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of range</source>
        <comment>Offset too small to show</comment>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <location line="+1" />
        <source>-%1</source>
        <comment>Negative signed offset</comment>
        <translation>-%1</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%n participants</source>
        <comment>Session information</comment>
        <translation>
            <numerusform>%n participante</numerusform>
            <numerusform>%n participantes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>The session is in use elsewhere (error %1).</source>
        <comment>Session information</comment>
        <translation>La sesión está en uso en otro lugar (error %1).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session failed (error %1).</source>
        <comment>Session information</comment>
        <translation>Error en la sesión (error %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 waiting</source>
        <comment>Session information</comment>
        <translation>%1 en espera</translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>video quality</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>video quality</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>High</source>
        <comment>video quality</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>HD</source>
        <comment>video quality</comment>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>SmallListDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/SmallListDialog.cpp" line="+91" />
        <location line="+2" />
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Show this list again</source>
        <translation>Volver a mostrar esta lista</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StandardApplication</name>
    <message>
        <location filename="../app/start/StandardApplication.cpp" line="+171" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The login window could not be opened. Start the client again; if this happens again, reinstall it.</source>
        <translation>No se pudo abrir la ventana de inicio de sesión. Vuelva a iniciar el cliente; si vuelve a ocurrir, reinstálelo.</translation>
    </message>
    <message>
        <location line="+441" />
        <source>A call is still in progress. Exiting ends it. Do you want to exit?</source>
        <translation>Todavía hay una llamada en curso. Si sale, la llamada finalizará. ¿Desea salir?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A call is still in progress. Signing out ends it. Do you want to sign out?</source>
        <translation>Todavía hay una llamada en curso. Si cierra sesión, la llamada finalizará. ¿Desea cerrar sesión?</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+181" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-170" />
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Usage Policy</source>
        <translation>Política de uso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to accept its usage policy before you use the service.</source>
        <translation>Su proveedor de servicios le pide que acepte su política de uso antes de usar el servicio.</translation>
    </message>
    <message>
        <location line="+85" />
        <source>Sign In Again</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out now and sign in with your current password.</source>
        <translation>Su proveedor de servicios le pide que vuelva a iniciar sesión. Cierre sesión ahora e inicie sesión con su contraseña actual.</translation>
    </message>
</context>
<context>
    <name>TextFieldActionsHandler</name>
    <message>
        <location filename="../ui/framework/text/TextFieldActionsHandler.cpp" line="+186" />
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>TextSelectionRange</name>
    <message>
        <location filename="../ui/framework/text/TextSelectionRange.cpp" line="+39" />
        <location line="+6" />
        <source>%1: %2</source>
        <extracomment>A copied chat message: %1 is the sender, %2 the message text.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-3" />
        <source>%1 %2</source>
        <extracomment>The time of a copied chat message: %1 is the date, %2 the time.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>[%1] %2: %3</source>
        <extracomment>A copied chat message: %1 is the date and time, %2 the sender, %3 the message text.</extracomment>
        <translation>[%1] %2: %3</translation>
    </message>
</context>
<context>
    <name>TimelineTabsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/TimelineTabsModel.cpp" line="+96" />
        <source>Recent calls</source>
        <translation>Llamadas recientes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice messages</source>
        <translation>Mensajes de voz</translation>
    </message>
</context>
<context>
    <name>ToneList</name>
    <message>
        <location filename="../settings/content/ToneList.cpp" line="+76" />
        <source>Choose a file…</source>
        <translation>Elegir un archivo…</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Default tone</source>
        <translation>Tono predeterminado</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No tone</source>
        <translation>Sin tono</translation>
    </message>
</context>
<context>
    <name>TwoChoiceMenu</name>
    <message>
        <location filename="../menus/actions/TwoChoiceMenu.cpp" line="+104" />
        <source>Audio Device</source>
        <extracomment>The submenu that chooses where the call audio goes.</extracomment>
        <translation>Dispositivo de audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Audio Device</source>
        <translation>Dispositivo de &amp;audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headset</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Auriculares</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Speakers</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Altavoces</translation>
    </message>
</context>
<context>
    <name>UiController</name>
    <message>
        <location filename="../ui/mainwindow/controller/UiController.cpp" line="+96" />
        <source>...</source>
        <extracomment>Ends a name that was cut to fit a confirmation text</extracomment>
        <translation>...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Please confirm</source>
        <extracomment>Title of the box that asks before an operation on a contact or an account</extracomment>
        <translation>Confirme la acción</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the default program for calls from other programs</source>
        <extracomment>Second part of the start-up questions: what the program would become</extracomment>
        <translation>el programa predeterminado para las llamadas desde otros programas</translation>
    </message>
    <message>
        <location line="+205" />
        <source>The session was moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>La sesión se movió a este dispositivo.</translation>
    </message>
    <message numerus="yes">
        <location line="-3" />
        <source>%n session(s) were moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>Se ha movido %n sesión a este dispositivo.</numerusform>
            <numerusform>Se han movido %n sesiones a este dispositivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n session(s) could not be moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>No se ha podido mover %n sesión a este dispositivo.</numerusform>
            <numerusform>No se han podido mover %n sesiones a este dispositivo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sessions moved</source>
        <extracomment>Title of the notice about sessions moved between devices</extracomment>
        <translation>Sesiones movidas</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Do you want to continue with %1?</source>
        <extracomment>Asks before an operation on an account; %1 is the account's name</extracomment>
        <translation>¿Desea continuar con %1?</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue</source>
        <extracomment>Button that goes on with the operation on an account</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <extracomment>Button that leaves an account as it is</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Do you want %1 to become %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>¿Desea que %1 sea %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default program</source>
        <extracomment>Title of the first start-up question</extracomment>
        <translation>Programa predeterminado</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Should %1 be %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>¿%1 debe ser %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default calling program</source>
        <extracomment>Title of the second start-up question</extracomment>
        <translation>Programa de llamadas predeterminado</translation>
    </message>
    <message>
        <location line="+208" />
        <source>Do you want to delete %1?</source>
        <extracomment>Asks before a contact is deleted; %1 is the contact's name</extracomment>
        <translation>¿Desea eliminar %1?</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Several entries selected</source>
        <extracomment>Title of the box that asks before an action on several selected entries</extracomment>
        <translation>Varias entradas seleccionadas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to do this for all selected entries?</source>
        <extracomment>Asks before an action on several selected entries</extracomment>
        <translation>¿Desea hacer esto para todas las entradas seleccionadas?</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call in progress</source>
        <extracomment>Title of the box that asks before a call action</extracomment>
        <translation>Llamada en curso</translation>
    </message>
    <message>
        <location line="+0" />
        <source>New call</source>
        <translation>Nueva llamada</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This conversation has a call in progress. Do you want to go on?</source>
        <extracomment>Asks before a call action while this session's call runs</extracomment>
        <translation>Esta conversación tiene una llamada en curso. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This conversation has a call. Do you want to go on?</source>
        <extracomment>Asks before a call action on a session with a call</extracomment>
        <translation>Esta conversación tiene una llamada. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another call is in progress and will be put on hold. Do you want to go on?</source>
        <extracomment>Asks before a call action while another call runs</extracomment>
        <translation>Hay otra llamada en curso que se pondrá en espera. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to start the call?</source>
        <extracomment>Asks before a call action</extracomment>
        <translation>¿Desea iniciar la llamada?</translation>
    </message>
</context>
<context>
    <name>UpdatePromptController</name>
    <message>
        <location filename="../ui/windows/UpdatePromptController.cpp" line="+57" />
        <source>Required Update</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A required update of %1 is available. This version can no longer be used. Download the update now?</source>
        <translation>Hay disponible una actualización obligatoria de %1. Esta versión ya no se puede usar. ¿Desea descargar la actualización ahora?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A new version of %1 is available. Download it now?</source>
        <translation>Hay disponible una nueva versión de %1. ¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+20" />
        <source>Download the Update</source>
        <translation>Descargar la actualización</translation>
    </message>
    <message>
        <location line="-19" />
        <source>The download page opens in your web browser. Install the update from there; %1 closes now.</source>
        <translation>La página de descarga se abrirá en su navegador web. Instale la actualización desde allí; %1 se cerrará ahora.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The web browser could not be started. Open this address to download the update:
%1</source>
        <translation>No se pudo iniciar el navegador web. Abra esta dirección para descargar la actualización:
%1</translation>
    </message>
</context>
<context>
    <name>UpdateRequestController</name>
    <message>
        <location filename="../app/update/UpdateRequestController.cpp" line="+255" />
        <location line="+14" />
        <location line="+10" />
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="-23" />
        <source>An update of %1 is in progress. Try again when it has finished.</source>
        <translation>Hay una actualización de %1 en curso. Inténtelo de nuevo cuando haya finalizado.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Updates of %1 on this computer are managed for all its users. Ask your administrator to install the new version.</source>
        <translation>Las actualizaciones de %1 en este equipo se administran para todos sus usuarios. Pida a su administrador que instale la nueva versión.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 closes now so that the update can be installed.</source>
        <translation>%1 se cerrará ahora para que pueda instalarse la actualización.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your administrator is updating %1. Save your work: %1 closes when the update starts.</source>
        <translation>Su administrador está actualizando %1. Guarde su trabajo: %1 se cerrará cuando comience la actualización.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is being installed on this computer. Save your work: the program may close when the update starts.</source>
        <translation>Se está instalando una actualización en este equipo. Guarde su trabajo: es posible que el programa se cierre cuando comience la actualización.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestWindow</name>
    <message>
        <location filename="../ui/windows/UpdateRequestWindow.cpp" line="+184" />
        <source>Updating %1</source>
        <translation>Actualizando %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Required Update</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You're up to date</source>
        <translation>Tiene la versión más reciente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update is ready to install</source>
        <translation>La actualización está lista para instalarse</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Downloading the update…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A required update is available</source>
        <translation>Hay una actualización obligatoria disponible</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 %2 is the newest version available.</source>
        <translation>%1 %2 es la versión más reciente disponible.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Update now to get the latest features and fixes, or be reminded later.</source>
        <translation>Actualice ahora para obtener las funciones y correcciones más recientes, o reciba un recordatorio más tarde.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update has been downloaded. Install it now; the program closes while the update is installed.</source>
        <translation>Se ha descargado la actualización. Instálela ahora; el programa se cerrará mientras se instala la actualización.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This version can no longer be used. Download and install the update to continue.</source>
        <translation>Esta versión ya no se puede usar. Descargue e instale la actualización para continuar.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>VoiceMailSettingsContent</name>
    <message>
        <location filename="../settings/content/VoiceMailSettingsContent.cpp" line="+285" />
        <source>Voice mail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send calls to voice mail when I am busy</source>
        <translation>Enviar las llamadas al buzón de voz cuando esté ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send unanswered calls to voice mail</source>
        <translation>Enviar las llamadas no contestadas al buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send all calls to voice mail</source>
        <translation>Enviar todas las llamadas al buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When a voice mail arrives</source>
        <translation>Cuando llegue un mensaje de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Keep it in my voice mailbox</source>
        <translation>Guardarlo en mi buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the message light on my phone</source>
        <translation>Encender el indicador de mensajes de mi teléfono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward it by e-mail</source>
        <translation>Reenviarlo por correo electrónico</translation>
    </message>
    <message>
        <location line="+4" />
        <source>E-mail address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by e-mail</source>
        <translation>Avisarme por correo electrónico de los mensajes de voz nuevos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send me a copy of each voice mail by e-mail</source>
        <translation>Enviarme una copia de cada mensaje de voz por correo electrónico</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by text message</source>
        <translation>Avisarme por SMS de los mensajes de voz nuevos</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rings before an unanswered call goes to voice mail</source>
        <translation>Tonos antes de que una llamada no contestada vaya al buzón de voz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Callers who press 0 are transferred</source>
        <translation>Las personas que llaman y pulsan 0 se transfieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To the operator</source>
        <translation>A la operadora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To another number</source>
        <translation>A otro número</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail is turned off for your account.</source>
        <translation>El buzón de voz está desactivado para su cuenta.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The provider refused the change (error %1).</source>
        <translation>El proveedor rechazó el cambio (error %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <translation>Introduzca una dirección de correo electrónico como nombre@example.com.</translation>
    </message>
</context>
<context>
    <name>WebButtonLink</name>
    <message>
        <location filename="../commscore/actions/WebButtonLink.cpp" line="+58" />
        <source>This web button has no valid web address.</source>
        <translation>Este botón web no tiene una dirección web válida.</translation>
    </message>
</context>
<context>
    <name>WebButtonUiHelper</name>
    <message>
        <location filename="../ui/mainwindow/web/WebButtonUiHelper.cpp" line="+40" />
        <source>Web page %1</source>
        <translation>Página web %1</translation>
    </message>
</context>
<context>
    <name>WebPortalLauncher</name>
    <message>
        <location filename="../ui/mainwindow/web/WebPortalLauncher.cpp" line="+160" />
        <source>Web portal</source>
        <translation>Portal web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider offers a web portal for your account. Do you want to open it now?</source>
        <translation>Su proveedor ofrece un portal web para su cuenta. ¿Desea abrirlo ahora?</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsContent</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>Send diagnostics</source>
        <translation>Enviar diagnóstico</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client's logs of the last days go to your service provider to help find a fault. They hold no passwords. Send them now?</source>
        <translation>Los registros de los últimos días se envían a su proveedor de servicios para ayudar a encontrar un fallo. No contienen contraseñas. ¿Enviarlos ahora?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Don't send</source>
        <translation>No enviar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Detailed logging</source>
        <translation>Registro detallado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Also log web content</source>
        <translation>Registrar también el contenido web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open web pages for calls</source>
        <translation>Abrir páginas web para las llamadas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send diagnostics…</source>
        <translation>Enviar diagnóstico…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open data folder</source>
        <translation>Abrir la carpeta de datos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Proxy server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server user name</source>
        <translation>Nombre de usuario del servidor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service sign-in</source>
        <translation>Inicio de sesión del servicio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>My room's conference information</source>
        <translation>Datos de conferencia de mi sala</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in number</source>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Moderator PIN</source>
        <translation>PIN del moderador</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>ID de la conferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Guest PIN</source>
        <translation>PIN de invitado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Diagnostics server</source>
        <translation>Servidor de diagnóstico</translation>
    </message>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>The name the service's server knows you by. Your provider sets it.</source>
        <translation>El nombre con el que le conoce el servidor del servicio. Lo fija su proveedor.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Where diagnostics go when you send them.</source>
        <translation>Adónde va el diagnóstico cuando lo envía.</translation>
    </message>
</context>
<context>
    <name>ProxySelectionItem</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsItems.cpp" line="+1" />
        <source>Enter a server name without blanks or a scheme.</source>
        <translation>Escriba un nombre de servidor sin espacios ni esquema.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a port from 0 to %1.</source>
        <translation>Escriba un puerto de 0 a %1.</translation>
    </message>
</context>
<context>
    <name>ExtensionsSettingsContent</name>
    <message>
        <location filename="../settings/content/ExtensionsSettingsContent.cpp" line="+1" />
        <source>Let extensions see my presence</source>
        <translation>Permitir que las extensiones vean mi presencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let extensions start calls</source>
        <translation>Permitir que las extensiones inicien llamadas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mail-client integration</source>
        <translation>Integración con el cliente de correo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows your contacts' presence in your mail client and lets you call them from there with %1.</source>
        <translation>Muestra la presencia de sus contactos en su cliente de correo y le permite llamarlos desde allí con %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No extensions are installed.</source>
        <translation>No hay extensiones instaladas.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Starts with the client: %1</source>
        <translation>Se inicia con el cliente: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Publisher: %1</source>
        <translation>Editor: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client integration could not be switched. Try again later.</source>
        <translation>No se pudo cambiar la integración con el cliente de correo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client plug-in could not be checked.</source>
        <translation>No se pudo comprobar el complemento del cliente de correo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The integration needs %1, and none was found on this computer.</source>
        <translation>La integración necesita %1 y no se encontró ninguno en este equipo.</translation>
    </message>
</context>
<context>
    <name>MenuNodeController</name>
    <message>
        <location filename="../menus/handler/MenuNodeController.cpp" line="+1" />
        <source>Switch remote office off</source>
        <translation>Desactivar la oficina remota</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch remote office on</source>
        <translation>Activar la oficina remota</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring off</source>
        <translation>Desactivar el timbre simultáneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring on</source>
        <translation>Activar el timbre simultáneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is on</source>
        <translation>%1 está activado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voice mail needs a number of rings of one or more</source>
        <translation>El buzón de voz necesita un número de tonos de uno o más</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Do not disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call forwarding</source>
        <translation>Desvío de llamadas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When busy</source>
        <translation>Si está ocupado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not answered</source>
        <translation>Si no se contesta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not reachable</source>
        <translation>Si no está disponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote office</source>
        <translation>Oficina remota</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote locations</source>
        <translation>Ubicaciones remotas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Simultaneous ring</source>
        <translation>Timbre simultáneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide my number</source>
        <translation>Ocultar mi número</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call settings…</source>
        <translation>Configuración de llamadas entrantes…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Outgoing call settings…</source>
        <translation>Configuración de llamadas salientes…</translation>
    </message>
</context>
<context>
    <name>ParticipantActions</name>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute</source>
        <translation>Activar audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone</source>
        <translation>Quitar a todos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone</source>
        <translation>Finalizar la reunión para todos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove every other participant from this meeting?</source>
        <translation>¿Quitar de esta reunión a todos los demás participantes?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End this meeting for every participant?</source>
        <translation>¿Finalizar esta reunión para todos los participantes?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting</source>
        <translation>Finalizar reunión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone…</source>
        <translation>Quitar a todos…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone…</source>
        <translation>Finalizar la reunión para todos…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unlock Conference</source>
        <translation>Desbloquear conferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Lock Conference</source>
        <translation>Bloquear conferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mute All</source>
        <translation>Silenciar a todos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute All</source>
        <translation>Activar audio de todos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All Participants</source>
        <translation>Expulsar a todos los participantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make Presenter</source>
        <translation>Hacer presentador</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Revoke Presenter</source>
        <translation>Retirar rol de presentador</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Card</source>
        <translation>Abrir tarjeta de contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chatear</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Attendees</source>
        <translation>Copiar asistentes</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>My Room Settings…</source>
        <translation>Configuración de mi sala…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share My Screen</source>
        <translation>Compartir mi pantalla</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Conversation with Selected</source>
        <translation>Iniciar una conversación con los seleccionados</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Actions</source>
        <translation>Acciones del contacto</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Copy meeting details</source>
        <translation>Copiar los detalles de la reunión</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Remove All from Meeting</source>
        <translation>Quitar a todos de la reunión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Meeting</source>
        <translation>Quitar de la reunión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All from Call and Chat</source>
        <translation>Expulsar a todos de la llamada y el chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss from Call and Chat</source>
        <translation>Expulsar de la llamada y el chat</translation>
    </message>
</context>
<context>
    <name>SessionListProvider</name>
    <message>
        <location filename="../menus/providers/SessionListProvider.cpp" line="+1" />
        <source>No open communications</source>
        <comment>communications menu header</comment>
        <translation>No hay comunicaciones abiertas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open communications</source>
        <comment>communications menu header</comment>
        <translation>Comunicaciones abiertas</translation>
    </message>
</context>
<context>
    <name>HeaderedSetProvider</name>
    <message>
        <location filename="../menus/providers/HeaderedSetProvider.cpp" line="+1" />
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Dirección de chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address %1</source>
        <translation>Dirección de chat %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2 others</source>
        <translation>%1 y %2 más</translation>
    </message>
</context>
<context>
    <name>SettingsTabData</name>
    <message>
        <location filename="../ui/sessions/tabs/SettingsTabData.cpp" line="+1" />
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>ModelListProvider</name>
    <message>
        <location filename="../menus/providers/ModelListProvider.cpp" line="+1" />
        <source>Place calls as</source>
        <translation>Realizar llamadas como</translation>
    </message>
</context>
<context>
    <name>ParticipantListProvider</name>
    <message>
        <location filename="../menus/providers/ParticipantListProvider.cpp" line="+1" />
        <source>Unnamed participant</source>
        <translation>Participante sin nombre</translation>
    </message>
</context>
</TS>
