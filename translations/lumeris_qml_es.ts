<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <location filename="../qml/windows/About/About.qml" line="+25" />
        <source>Session debug window</source>
        <translation>Ventana de depuración de sesiones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>QML logger</source>
        <translation>Registro de QML</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Style view</source>
        <translation>Vista de estilos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>XMPP debug console</source>
        <translation>Consola de depuración XMPP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crash the client (debug build)</source>
        <translation>Forzar el cierre del cliente (compilación de depuración)</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Todos los derechos reservados.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Built on open-source software</source>
        <translation>Desarrollado con software de código abierto</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Open-source software and licences</source>
        <translation>Software de código abierto y licencias</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Scroll the licences</source>
        <translation>Desplazarse por las licencias</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AdvancedPresenceDialog</name>
    <message>
        <location filename="../qml/windows/MainWindow/AdvancedPresenceDialog.qml" line="+206" />
        <source>Availability details</source>
        <translation>Detalles de disponibilidad</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location line="-186" />
        <source>No end</source>
        <translation>Sin fin</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1" />
        <source>End of the day</source>
        <translation>Fin del día</translation>
    </message>
    <message>
        <location line="+205" />
        <location line="+17" />
        <source>Transfer calls to</source>
        <translation>Transferir llamadas a</translation>
    </message>
    <message>
        <location line="+73" />
        <source>New transfer number</source>
        <translation>Nuevo número de transferencia</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Ring once to remind me</source>
        <translation>Sonar una vez como recordatorio</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Alert me before the call is transferred</source>
        <translation>Avisarme antes de transferir la llamada</translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%n ring(s)</source>
        <translation>
            <numerusform>%n tono</numerusform>
            <numerusform>%n tonos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/AlternateSettingsWindow.qml" line="+33" />
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <location line="+67" />
        <source>No settings are available.</source>
        <translation>No hay ninguna configuración disponible.</translation>
    </message>
</context>
<context>
    <name>AnywhereLocationControl</name>
    <message>
        <location filename="../qml/windows/Settings/AnywhereLocationControl.qml" line="+34" />
        <source>Calls reach %1</source>
        <translation>Las llamadas llegan a %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add a location's phone number</source>
        <translation>Añadir el número de teléfono de una ubicación</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Phone number of the location</source>
        <translation>Número de teléfono de la ubicación</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remove the location</source>
        <translation>Quitar la ubicación</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Description of the location</source>
        <translation>Descripción de la ubicación</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Do not divert calls to this phone</source>
        <translation>No desviar llamadas a este teléfono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ask me to confirm answering there</source>
        <translation>Pedirme confirmar al contestar allí</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Control the calls there from this computer</source>
        <translation>Controlar las llamadas de allí desde este ordenador</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfContainer.qml" line="+54" />
        <source>Busy Lamp Field</source>
        <translation>Campo de lámparas de ocupado</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Monitored lines</source>
        <translation>Líneas supervisadas</translation>
    </message>
    <message>
        <location line="+27" />
        <source>No monitored lines</source>
        <translation>No hay líneas supervisadas</translation>
    </message>
</context>
<context>
    <name>BlfLineRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfLineRow.qml" line="+25" />
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calling</source>
        <translation>Llamando</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ringing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Pick up the call on %1</source>
        <translation>Capturar la llamada en %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Pick Up</source>
        <translation>Capturar</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <location filename="../qml/windows/BrowserWindow/BrowserWindow.qml" line="+28" />
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CallAnswerNotification.qml" line="+13" />
        <source>Unknown caller</source>
        <translation>Llamante desconocido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming video call</source>
        <translation>Videollamada entrante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call</source>
        <translation>Rechaza la llamada entrante</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Contesta la llamada entrante</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallControls.qml" line="+57" />
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Contesta la llamada entrante</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call and closes this window</source>
        <translation>Rechaza la llamada entrante y cierra esta ventana</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Unmute</source>
        <translation>Reactivar audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <translation>Poner en espera</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add participants</source>
        <translation>Añadir participantes</translation>
    </message>
    <message>
        <location line="+14" />
        <source>End</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends the call and closes this window</source>
        <translation>Finaliza la llamada y cierra esta ventana</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Leave meeting</source>
        <translation>Abandonar la reunión</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Leaves the meeting and closes this window</source>
        <translation>Abandona la reunión y cierra esta ventana</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <location filename="../qml/windows/CallDebug/CallDebugInfoWebRTC.qml" line="+31" />
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Conversational quality (MOS)</source>
        <translation>Calidad conversacional (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening quality (MOS)</source>
        <translation>Calidad de escucha (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transmission rating (R)</source>
        <translation>Índice de transmisión (R)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This end</source>
        <translation>Este extremo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote end</source>
        <translation>Extremo remoto</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+23" />
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <location line="-22" />
        <source>Echo cancellation</source>
        <translation>Cancelación de eco</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gain control</source>
        <translation>Control de ganancia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise suppression</source>
        <translation>Supresión de ruido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send delay</source>
        <translation>Retardo de envío</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive delay</source>
        <translation>Retardo de recepción</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send loss</source>
        <translation>Pérdida de envío</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive loss</source>
        <translation>Pérdida de recepción</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Payload type</source>
        <translation>Tipo de carga útil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bit rate</source>
        <translation>Velocidad de bits</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Key frames</source>
        <translation>Fotogramas clave</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delta frames</source>
        <translation>Fotogramas delta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Discarded frames</source>
        <translation>Fotogramas descartados</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SSRC</source>
        <translation>SSRC</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CNAME</source>
        <translation>CNAME</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stream ID</source>
        <translation>ID de flujo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Active talker</source>
        <translation>Orador activo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Received %1</source>
        <translation>Recibido %1</translation>
    </message>
    <message>
        <location line="+110" />
        <source>Call statistics</source>
        <translation>Estadísticas de la llamada</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Samples since the last reset: %1.</source>
        <translation>Muestras desde el último restablecimiento: %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for the call to connect.</source>
        <translation>Esperando a que se conecte la llamada.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.</source>
        <translation>F5 vuelve a leer la llamada; Ctrl+Alt+Shift+R restablece los contadores.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No video in this call.</source>
        <translation>No hay vídeo en esta llamada.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Scroll the statistics</source>
        <translation>Desplazar las estadísticas</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Error: ninguno</translation>
    </message>
</context>
<context>
    <name>CallDialpad</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallDialpad.qml" line="+95" />
        <source>Dial pad</source>
        <translation>Teclado de marcación</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The call takes no tones now.</source>
        <translation>La llamada no admite tonos ahora.</translation>
    </message>
</context>
<context>
    <name>CallOverlay</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallOverlay.qml" line="+37" />
        <source>Enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter the park slot in digits only.</source>
        <translation>Introduzca la posición de aparcamiento solo con dígitos.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <translation>Introduzca un número de teléfono: dígitos, con + * # cuando haga falta.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call cannot be transferred now.</source>
        <translation>La llamada no se puede transferir ahora.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The number cannot be added to the call now.</source>
        <translation>El número no se puede añadir a la llamada ahora.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call cannot be parked there.</source>
        <translation>La llamada no se puede aparcar ahí.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>Transfer call</source>
        <translation>Transferir llamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add participant</source>
        <translation>Añadir participante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park call</source>
        <translation>Aparcar llamada</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Transfer the call to this number:</source>
        <translation>Transferir la llamada a este número:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call this number into the call:</source>
        <translation>Llamar a este número e incorporarlo a la llamada:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park slot (leave empty to take a free one):</source>
        <translation>Posición de aparcamiento (déjela vacía para usar una libre):</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Slot</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <location line="+44" />
        <source>The call is parked in slot %1. It waits there until someone picks it up.</source>
        <translation>La llamada está aparcada en la posición %1. Espera ahí hasta que alguien la recoja.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Park</source>
        <translation>Aparcar</translation>
    </message>
</context>
<context>
    <name>CallSubMenuControl</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallSubMenuControl.qml" line="+53" />
        <source>No other calls</source>
        <translation>No hay otras llamadas</translation>
    </message>
</context>
<context>
    <name>ChatAttachmentsRow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatAttachmentsRow.qml" line="+21" />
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
        <location line="+10" />
        <source>Files to send</source>
        <translation>Archivos para enviar</translation>
    </message>
    <message>
        <location line="+71" />
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>ChatInput</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatInput.qml" line="+59" />
        <source>Attach files</source>
        <translation>Adjuntar archivos</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Write a message</source>
        <translation>Escribe un mensaje</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>ChatMessageList</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatMessageList.qml" line="+115" />
        <source>Received as %1</source>
        <translation>Recibido como %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not received: the sender broke off the transfer</source>
        <translation>No recibido: el remitente interrumpió la transferencia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the disk is full</source>
        <translation>No guardado: el disco está lleno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the file could not be written</source>
        <translation>No guardado: no se pudo escribir el archivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the folder cannot be written to</source>
        <translation>No guardado: no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+248" />
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message>
        <location line="+178" />
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="-473" />
        <source>Waiting to be accepted</source>
        <translation>Esperando a ser aceptado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transferring… %1 %</source>
        <translation>Transfiriendo… %1 %</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+49" />
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location line="-47" />
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <location line="+108" />
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <location line="-107" />
        <source>Not sent</source>
        <translation>No enviado</translation>
    </message>
    <message>
        <location line="+284" />
        <source>New messages</source>
        <translation>Mensajes nuevos</translation>
    </message>
    <message>
        <location line="+57" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/ChatNotification.qml" line="+20" />
        <source>Offers you a file</source>
        <translation>Le ofrece un archivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shares a screen with you</source>
        <translation>Comparte una pantalla con usted</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatPage.qml" line="+72" />
        <source>Attach files</source>
        <translation>Adjuntar archivos</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CommunicationNotification.qml" line="+158" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CommunicationsWindow.qml" line="+131" />
        <source>Move to the main window</source>
        <translation>Mover a la ventana principal</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../qml/windows/Confera/ConferaAuthDialog.qml" line="+15" />
        <source>Meeting service sign-in page</source>
        <translation>Página de inicio de sesión del servicio de reuniones</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <location filename="../qml/windows/ConnectorNotification/ConnectorList.qml" line="+49" />
        <source>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</source>
        <translation>Estos conectores vinculan %1 con otros programas de este equipo. Desactive los que no desee usar.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Connectors</source>
        <translation>Conectores</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Enable %1</source>
        <translation>Activar %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Scroll the connectors</source>
        <translation>Desplazarse por los conectores</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ContactCard.qml" line="+61" />
        <source>The contact could not be saved.</source>
        <translation>No se ha podido guardar el contacto.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>This number or address is not in your contacts.</source>
        <translation>Este número o dirección no está en sus contactos.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This contact cannot be changed.</source>
        <translation>Este contacto no se puede modificar.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+128" />
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+9" />
        <source>Add to contacts</source>
        <translation>Añadir a contactos</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import from directory</source>
        <translation>Importar del directorio</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ContactGroupsPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactGroupsPane.qml" line="+70" />
        <location line="+31" />
        <location line="+44" />
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <location line="-74" />
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactMouseOver.qml" line="+213" />
        <source>%1 (archived)</source>
        <extracomment>The time of an archived conversation's message, as in &quot;10:42 (archived)&quot;.</extracomment>
        <translation>%1 (archivado)</translation>
    </message>
</context>
<context>
    <name>CreationViewSelection</name>
    <message>
        <location filename="../qml/windows/MainWindow/CreationUi/CreationViewSelection.qml" line="+35" />
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>DialpadView</name>
    <message>
        <location filename="../qml/windows/MainWindow/DialpadView.qml" line="+59" />
        <source>Dial pad</source>
        <translation>Teclado de marcación</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Number to call</source>
        <translation>Número al que llamar</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Enter a number or address</source>
        <translation>Introduzca un número o una dirección</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Delete the last character</source>
        <translation>Borrar el último carácter</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <location filename="../qml/windows/MainWindow/ErrorBanner.qml" line="+70" />
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <location filename="../qml/windows/Eula/EulaPage.qml" line="+194" />
        <source>Agreement text</source>
        <translation>Texto del acuerdo</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Scroll the agreement</source>
        <translation>Desplazarse por el acuerdo</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Press I Agree again to accept the agreement.</source>
        <translation>Pulse de nuevo «Acepto» para aceptar el acuerdo.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+12" />
        <source>I Agree</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Are you sure you want to quit %1 Setup?</source>
        <translation>¿Seguro que desea salir de la configuración de %1?</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue Setup</source>
        <translation>Continuar la configuración</translation>
    </message>
</context>
<context>
    <name>FilterChip</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/FilterChip.qml" line="+26" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nuevo</numerusform>
            <numerusform>%n nuevos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/GuestNotification.qml" line="+9" />
        <source>A guest</source>
        <translation>Un invitado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asks to join your room</source>
        <translation>Pide unirse a su sala</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Admit</source>
        <translation>Admitir</translation>
    </message>
</context>
<context>
    <name>HistoryTabs</name>
    <message>
        <location filename="../qml/windows/MainWindow/HistoryTabs.qml" line="+35" />
        <source>History filter</source>
        <translation>Filtro del historial</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Voicemail</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recents</source>
        <translation>Recientes</translation>
    </message>
</context>
<context>
    <name>ItemGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/ItemGallery.qml" line="+87" />
        <source>Item gallery</source>
        <translation>Galería de elementos</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Drag area</source>
        <translation>Área de arrastre</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Click or drag me</source>
        <translation>Haga clic o arrástreme</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Clicks: %1, drags started: %2</source>
        <translation>Clics: %1, arrastres iniciados: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Future image</source>
        <translation>Imagen pendiente</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>An application window and the first display</source>
        <translation>Una ventana de aplicación y la primera pantalla</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Outside press area</source>
        <translation>Área de pulsación exterior</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open pop-up</source>
        <translation>Abrir ventana emergente</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Press elsewhere to close</source>
        <translation>Pulse en otro lugar para cerrar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Presence watcher</source>
        <translation>Observador de presencia</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tells the core which contacts a list shows; it draws nothing</source>
        <translation>Indica al núcleo qué contactos muestra una lista; no dibuja nada</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Centred flow</source>
        <translation>Flujo centrado</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Corner shade</source>
        <translation>Sombreado de esquina</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Progress ring</source>
        <translation>Anillo de progreso</translation>
    </message>
    <message>
        <location line="+27" />
        <source>25 of 0 to 100, and 125 of 50 to 150</source>
        <translation>25 en el rango de 0 a 100 y 125 en el rango de 50 a 150</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Settings items</source>
        <translation>Elementos de configuración</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Link clicks: %1</source>
        <translation>Clics en el enlace: %1</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+56" />
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+1" />
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>ListArea</name>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+506" />
        <source>Voicemail</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Call in progress</source>
        <translation>Llamada en curso</translation>
    </message>
    <message>
        <location line="-5" />
        <source>Conversation</source>
        <translation>Conversación</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+310" />
        <source>Communications under way</source>
        <translation>Comunicaciones en curso</translation>
    </message>
    <message>
        <location line="+62" />
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversations</source>
        <translation>Conversaciones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No directory entries</source>
        <translation>No hay entradas en el directorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No conversations yet</source>
        <translation>Aún no hay conversaciones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No contacts yet</source>
        <translation>Aún no hay contactos</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Chat history</source>
        <translation>Historial de chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call history</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No voicemail</source>
        <translation>No hay mensajes de voz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No chats yet</source>
        <translation>Aún no hay chats</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No calls yet</source>
        <translation>Aún no hay llamadas</translation>
    </message>
    <message>
        <location line="+52" />
        <location line="+49" />
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No results for “%1”</source>
        <extracomment>Shown in place of search results when nothing was found; %1 is the searched text</extracomment>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <location line="+82" />
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The hub is switched off.</source>
        <translation>El hub está desactivado.</translation>
    </message>
    <message>
        <source>Service home</source>
        <translation>Inicio del servicio</translation>
    </message>
    <message>
        <source>Your provider offers no service home page.</source>
        <translation>Su proveedor no ofrece ninguna página de inicio del servicio.</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+1" />
        <source>The settings are open in a tab.</source>
        <translation>La configuración está abierta en una pestaña.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingDebugWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingDebugWindow.qml" line="+33" />
        <source>%1 failed with response %2</source>
        <translation>%1 ha fallado con la respuesta %2</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Live meeting</source>
        <translation>Reunión en directo</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The meeting has ended.</source>
        <translation>La reunión ha finalizado.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service address</source>
        <translation>Dirección del servicio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP request URI</source>
        <translation>URI de solicitud SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP outbound proxy</source>
        <translation>Proxy saliente SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participant ID</source>
        <translation>ID de participante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Authentication token</source>
        <translation>Token de autenticación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session name</source>
        <translation>Nombre de la sesión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in numbers page</source>
        <translation>Página de números de acceso telefónico</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Dial-in numbers</source>
        <translation>Números de acceso telefónico</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No dial-in numbers</source>
        <translation>No hay números de acceso telefónico</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Participants (%1)</source>
        <translation>Participantes (%1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Mute all</source>
        <translation>Silenciar a todos</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Unmute all</source>
        <translation>Reactivar audio de todos</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <location line="+12" />
        <source>muted</source>
        <translation>silenciado</translation>
    </message>
    <message>
        <location line="+5" />
        <source>(you)</source>
        <translation>(usted)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Owner</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Unmuted</source>
        <translation>Audio activado</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Unmute</source>
        <translation>Reactivar audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dismiss</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close conference</source>
        <translation>Cerrar conferencia</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the meeting details</source>
        <translation>Desplazar los detalles de la reunión</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Error: ninguno</translation>
    </message>
</context>
<context>
    <name>LiveMeetingLoginWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingLoginWindow.qml" line="+31" />
        <location line="+27" />
        <source>Meeting has not yet started.</source>
        <translation>La reunión todavía no ha comenzado.</translation>
    </message>
    <message>
        <location line="-8" />
        <source>The owner has dismissed you from the meeting.</source>
        <translation>El organizador le ha expulsado de la reunión.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The meeting was closed by the owner.</source>
        <translation>El organizador ha cerrado la reunión.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting ended. The meeting time limit was reached.</source>
        <translation>La reunión ha finalizado. Se alcanzó el límite de tiempo de la reunión.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting cannot be found. Contact meeting organizer.</source>
        <translation>No se encuentra la reunión. Póngase en contacto con el organizador de la reunión.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cannot join meeting. Network connection problem.</source>
        <translation>No se puede unir a la reunión. Problema de conexión de red.</translation>
    </message>
    <message>
        <location line="+116" />
        <source>You will be taken to the meeting when it starts.</source>
        <translation>Se le llevará a la reunión cuando comience.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Joining Meeting...</source>
        <translation>Uniéndose a la reunión...</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Enter your name to join the meeting</source>
        <translation>Introduzca su nombre para unirse a la reunión</translation>
    </message>
    <message>
        <location line="+37" />
        <source>First Name Last Name</source>
        <translation>Nombre Apellidos</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Join Meeting</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <location line="+85" />
        <source>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</source>
        <translation>Al unirse a esta reunión, acepta los &lt;a href=&quot;%1&quot;&gt;Términos&lt;/a&gt; y la &lt;a href=&quot;%2&quot;&gt;Política de privacidad&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Terms</source>
        <translation>Términos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Terms and Privacy Policy</source>
        <translation>Términos y Política de privacidad</translation>
    </message>
</context>
<context>
    <name>LoginSettingsView</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginSettingsView.qml" line="+75" />
        <source>Back to sign-in</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message>
        <location line="+0" />
        <source>All settings</source>
        <translation>Todos los ajustes</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+16" />
        <source>These settings apply on this computer, also before you sign in.</source>
        <translation>Esta configuración se aplica en este equipo, también antes de iniciar sesión.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings of your account.</source>
        <translation>Configuración de su cuenta.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <location line="+97" />
        <source>No settings are available yet.</source>
        <translation>Todavía no hay ninguna configuración disponible.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginWindow.qml" line="+68" />
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Checking the network…</source>
        <translation>Comprobando la red…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacting the server…</source>
        <translation>Contactando con el servidor…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Preparing your account…</source>
        <translation>Preparando su cuenta…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing out…</source>
        <translation>Cerrando sesión…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Please wait…</source>
        <translation>Espere, por favor…</translation>
    </message>
    <message>
        <location line="+187" />
        <location line="+75" />
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Sign in to your account</source>
        <translation>Inicie sesión en su cuenta</translation>
    </message>
    <message>
        <location line="-65" />
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <location line="+179" />
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name@company.com</source>
        <translation>nombre@empresa.es</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <location line="+65" />
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cancel sign-in</source>
        <translation>Cancelar el inicio de sesión</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>MainHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainHeader.qml" line="+119" />
        <source>Presence: %1</source>
        <translation>Presencia: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change your presence</source>
        <translation>Cambiar su presencia</translation>
    </message>
    <message>
        <location line="+59" />
        <source>My room</source>
        <translation>Mi sala</translation>
    </message>
    <message>
        <location line="+57" />
        <location line="+4" />
        <source>Account menu</source>
        <translation>Menú de la cuenta</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Sign out or exit</source>
        <translation>Cerrar sesión o salir</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainMenuBar.qml" line="+58" />
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
</context>
<context>
    <name>MyRoomNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/MyRoomNotification.qml" line="+13" />
        <source>Invites you to a room</source>
        <translation>Le invita a una sala</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>NavButton</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/NavButton.qml" line="+29" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nuevo</numerusform>
            <numerusform>%n nuevos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresenceMenu</name>
    <message>
        <location filename="../qml/windows/MainWindow/PresenceMenu.qml" line="+38" />
        <source>Presence</source>
        <translation>Presencia</translation>
    </message>
    <message>
        <location line="+150" />
        <source>Share location...</source>
        <translation>Compartir ubicación...</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestDialog.qml" line="+50" />
        <source>They would like to see your presence</source>
        <translation>Quieren ver su presencia</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n solicitud</numerusform>
            <numerusform>%n solicitudes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42" />
        <source>Presence requests</source>
        <translation>Solicitudes de presencia</translation>
    </message>
</context>
<context>
    <name>PresenceRequestItem</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestItem.qml" line="+31" />
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+111" />
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline the request of %1</source>
        <translation>Rechazar la solicitud de %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let %1 see your presence</source>
        <translation>Permitir que %1 vea su presencia</translation>
    </message>
</context>
<context>
    <name>SSOLoginActivationWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/SSOLoginActivationWindow.qml" line="+26" />
        <source>Sign-in page</source>
        <translation>Página de inicio de sesión</translation>
    </message>
</context>
<context>
    <name>SearchChatRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchChatRow.qml" line="+21" />
        <source>Chat with %1</source>
        <extracomment>A row of the search results; %1 is the e-mail address typed</extracomment>
        <translation>Chatear con %1</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchField.qml" line="+91" />
        <source>Recent searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Clear recent searches</source>
        <translation>Borrar búsquedas recientes</translation>
    </message>
    <message>
        <location line="+94" />
        <location line="+89" />
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Search contacts and history</source>
        <translation>Buscar en contactos e historial</translation>
    </message>
    <message>
        <location line="+105" />
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>SearchGroupHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchGroupHeader.qml" line="+72" />
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <location line="+0" />
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>SelfView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/SelfView.qml" line="+92" />
        <source>Your video</source>
        <translation>Su vídeo</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../qml/windows/SessionDebugWindow/SessionDebugWindow.qml" line="+50" />
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Remote party</source>
        <translation>Interlocutor remoto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+33" />
        <source>No sessions</source>
        <translation>No hay sesiones</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No signed-in account</source>
        <translation>No hay ninguna cuenta con la sesión iniciada</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the sessions</source>
        <translation>Desplazarse por las sesiones</translation>
    </message>
</context>
<context>
    <name>SessionHeader</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+198" />
        <source>Hide information</source>
        <translation>Ocultar información</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show information</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Hide chat</source>
        <translation>Ocultar chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show chat</source>
        <translation>Mostrar chat</translation>
    </message>
    <message>
        <location line="-24" />
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recording paused</source>
        <translation>Grabación en pausa</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Hide participants</source>
        <translation>Ocultar participantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show participants</source>
        <translation>Mostrar participantes</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Show the hub</source>
        <translation>Mostrar el hub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the hub</source>
        <translation>Ocultar el hub</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionPage.qml" line="+111" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>SessionWarnings</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionWarnings.qml" line="+32" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Dial-in settings</source>
        <translation>Ajustes de acceso telefónico</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsItemDelegate.qml" line="+124" />
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <location line="+373" />
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Choose a file for %1</source>
        <translation>Elegir un archivo para %1</translation>
    </message>
    <message>
        <location line="+286" />
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Number for %1</source>
        <translation>Número para %1</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Rings</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rings before forwarding</source>
        <translation>Tonos antes del desvío</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsView.qml" line="+83" />
        <source>All settings</source>
        <translation>Todos los ajustes</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareControlPanel.qml" line="+144" />
        <source>You are sharing</source>
        <translation>Está compartiendo</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Show preview</source>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Preview of your share</source>
        <translation>Vista previa de lo que comparte</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Waiting for the first picture of your share</source>
        <translation>Esperando la primera imagen de lo que comparte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing is shared yet</source>
        <translation>Todavía no se comparte nada</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Share other</source>
        <translation>Compartir otro</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
</context>
<context>
    <name>ShareSelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareSelector.qml" line="+105" />
        <source>Choose what to share</source>
        <translation>Elegir qué compartir</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Everyone in the session sees the screen you pick.</source>
        <translation>Todos los participantes de la sesión verán la pantalla que elija.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Screens</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Screen %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Back to sharing controls</source>
        <translation>Volver a los controles de uso compartido</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>ShareUssWidget</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareUssWidget.qml" line="+31" />
        <source>Shared screen</source>
        <translation>Pantalla compartida</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Waiting for the shared screen</source>
        <translation>Esperando la pantalla compartida</translation>
    </message>
</context>
<context>
    <name>SidePanesSlot</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+58" />
        <location line="+197" />
        <source>Caller information</source>
        <translation>Información del llamante</translation>
    </message>
    <message>
        <location line="-196" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No files were shared in this conversation.</source>
        <translation>No se han compartido archivos en esta conversación.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Messages of this conversation show here.</source>
        <translation>Los mensajes de esta conversación aparecen aquí.</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+1" />
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
</context>
<context>
    <name>SimultaneousRingDetailControl</name>
    <message>
        <location filename="../qml/windows/Settings/SimultaneousRingDetailControl.qml" line="+22" />
        <source>Add a phone number</source>
        <translation>Añadir un número de teléfono</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Number that rings with your calls</source>
        <translation>Número que suena con sus llamadas</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ask me to confirm</source>
        <translation>Pedirme confirmación</translation>
    </message>
</context>
<context>
    <name>SmileySelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/SmileySelector.qml" line="+40" />
        <source>Smileys</source>
        <translation>Emoticonos</translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleGallery.qml" line="+142" />
        <source>Style gallery</source>
        <translation>Galería de estilos</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Font: %1</source>
        <translation>Fuente: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show the item gallery</source>
        <translation>Mostrar la galería de elementos</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Text and surfaces</source>
        <translation>Texto y superficies</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary text</source>
        <translation>Texto principal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secondary text</source>
        <translation>Texto secundario</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dimmed text</source>
        <translation>Texto atenuado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accent text</source>
        <translation>Texto de énfasis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Missed call</source>
        <translation>Llamada perdida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disabled text</source>
        <translation>Texto deshabilitado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Selected list row</source>
        <translation>Fila de lista seleccionada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Highlighted row</source>
        <translation>Fila resaltada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming message</source>
        <translation>Mensaje entrante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Something went wrong</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Toaster</source>
        <translation>Notificación emergente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tooltip</source>
        <translation>Información sobre herramientas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>App notification</source>
        <translation>Notificación de la aplicación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are sharing your screen</source>
        <translation>Está compartiendo su pantalla</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unselected tab</source>
        <translation>Pestaña no seleccionada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Badge 3</source>
        <translation>Distintivo 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>In a call</source>
        <translation>En una llamada</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Icons: normal, hover, active, active hover</source>
        <translation>Iconos: normal, al pasar el cursor, activo, activo al pasar el cursor</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleView.qml" line="+42" />
        <source>Import colours</source>
        <translation>Importar colores</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Export colours</source>
        <translation>Exportar colores</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Back to the colours</source>
        <translation>Volver a los colores</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Scroll the gallery</source>
        <translation>Desplazar la galería</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colour level</source>
        <translation>Nivel de color</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+11" />
        <source>Font family</source>
        <translation>Familia de fuentes</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Scroll the colours</source>
        <translation>Desplazar los colores</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Randomize all</source>
        <translation>Aleatorizar todo</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invert all</source>
        <translation>Invertir todo</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Galleries</source>
        <translation>Galerías</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TabAreaSlot</name>
    <message>
        <location filename="../qml/windows/MainWindow/TabAreaSlot.qml" line="+248" />
        <location line="+202" />
        <source>needs attention</source>
        <translation>requiere atención</translation>
    </message>
    <message>
        <location line="-123" />
        <source>Close tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <location line="+52" />
        <source>More tabs</source>
        <translation>Más pestañas</translation>
    </message>
    <message>
        <location line="+197" />
        <source>Calls you make or take open here.</source>
        <translation>Aquí se abren las llamadas que haga o reciba.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <location filename="../qml/windows/UpdateRequestDialog/UpdateRequestDialog.qml" line="+128" />
        <source>Downloading the update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Downloaded %1 percent</source>
        <translation>Descargado: %1 por ciento</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
</context>
<context>
    <name>VideoArea</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/VideoArea.qml" line="+36" />
        <source>Your video</source>
        <translation>Su vídeo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Waiting for video</source>
        <translation>Esperando vídeo</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailFullScreenVideo.qml" line="+52" />
        <source>Video voicemail</source>
        <translation>Mensaje de vídeo del buzón de voz</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Press Esc or double-click to leave full screen</source>
        <translation>Pulse Esc o haga doble clic para salir de la pantalla completa</translation>
    </message>
</context>
<context>
    <name>VoiceMailMediaPlayer</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailMediaPlayer.qml" line="+93" />
        <source>Video voicemail</source>
        <translation>Mensaje de vídeo del buzón de voz</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <location filename="../qml/windows/MainWindow/WebView.qml" line="+32" />
        <source>This page has no address.</source>
        <translation>Esta página no tiene dirección.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page's address cannot be opened here.</source>
        <translation>La dirección de esta página no se puede abrir aquí.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page cannot be reached right now.</source>
        <translation>No se puede acceder a esta página en este momento.</translation>
    </message>
</context>
<context>
    <name>SettingsProxyControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsProxyControl.qml" line="+1" />
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use the system's proxy</source>
        <translation>Usar el proxy del sistema</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure server</source>
        <translation>Servidor seguro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure port</source>
        <translation>Puerto seguro</translation>
    </message>
</context>
<context>
    <name>SettingsCredentialsControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsCredentialsControl.qml" line="+1" />
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stored</source>
        <translation>Guardada</translation>
    </message>
</context>
<context>
    <name>SessionStage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionStage.qml" line="+1" />
        <source>%1 is sharing</source>
        <translation>%1 está compartiendo</translation>
    </message>
</context>
<context>
    <name>ParticipantsView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ParticipantsView.qml" line="+1" />
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Organiser</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presenters</source>
        <translation>Presentadores</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Attendees</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <location line="+1" />
        <source>muted</source>
        <translation>silenciado</translation>
    </message>
</context>
<context>
    <name>CreationPeople</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreationPeople.qml" line="+1" />
        <source>Search for people</source>
        <translation>Buscar personas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove %1</source>
        <translation>Quitar a %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Algunas de las direcciones no son válidas.</translation>
    </message>
</context>
<context>
    <name>CreateChatUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Write a first message</source>
        <translation>Escriba un primer mensaje</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Insert a smiley</source>
        <translation>Insertar un emoticono</translation>
    </message>
</context>
<context>
    <name>CreateSpaceUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateSpaceUi.qml" line="+1" />
        <source>Name of the space</source>
        <translation>Nombre del espacio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>CreateGroupUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateGroupUi.qml" line="+1" />
        <source>Name of the group</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>CreateMyRoomInvitationUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateMyRoomInvitationUi.qml" line="+1" />
        <source>Send invitation</source>
        <translation>Enviar invitación</translation>
    </message>
</context>
</TS>
