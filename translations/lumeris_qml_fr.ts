<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <location filename="../qml/windows/About/About.qml" line="+25" />
        <source>Session debug window</source>
        <translation>Fenêtre de débogage des sessions</translation>
    </message>
    <message>
        <location line="+1" />
        <source>QML logger</source>
        <translation>Journal QML</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Style view</source>
        <translation>Affichage des styles</translation>
    </message>
    <message>
        <location line="+1" />
        <source>XMPP debug console</source>
        <translation>Console de débogage XMPP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crash the client (debug build)</source>
        <translation>Faire planter le client (version de débogage)</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 logo</source>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Tous droits réservés.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Built on open-source software</source>
        <translation>Conçu à partir de logiciels open source</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Open-source software and licences</source>
        <translation>Logiciels open source et licences</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Scroll the licences</source>
        <translation>Faire défiler les licences</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AdvancedPresenceDialog</name>
    <message>
        <location filename="../qml/windows/MainWindow/AdvancedPresenceDialog.qml" line="+206" />
        <source>Availability details</source>
        <translation>Détails de disponibilité</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Until</source>
        <translation>Jusqu’à</translation>
    </message>
    <message>
        <location line="-186" />
        <source>No end</source>
        <translation>Sans fin</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1" />
        <source>End of the day</source>
        <translation>Fin de la journée</translation>
    </message>
    <message>
        <location line="+205" />
        <location line="+17" />
        <source>Transfer calls to</source>
        <translation>Transférer les appels vers</translation>
    </message>
    <message>
        <location line="+73" />
        <source>New transfer number</source>
        <translation>Nouveau numéro de transfert</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Ring once to remind me</source>
        <translation>Sonner une fois pour me le rappeler</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Alert me before the call is transferred</source>
        <translation>M’avertir avant le transfert de l’appel</translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%n ring(s)</source>
        <translation>
            <numerusform>%n sonnerie</numerusform>
            <numerusform>%n sonneries</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/AlternateSettingsWindow.qml" line="+33" />
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Settings pages</source>
        <translation>Pages de paramètres</translation>
    </message>
    <message>
        <location line="+67" />
        <source>No settings are available.</source>
        <translation>Aucun paramètre n'est disponible.</translation>
    </message>
</context>
<context>
    <name>AnywhereLocationControl</name>
    <message>
        <location filename="../qml/windows/Settings/AnywhereLocationControl.qml" line="+34" />
        <source>Calls reach %1</source>
        <translation>Les appels atteignent %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add a location's phone number</source>
        <translation>Ajouter le numéro de téléphone d'un emplacement</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Phone number of the location</source>
        <translation>Numéro de téléphone de l'emplacement</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remove the location</source>
        <translation>Supprimer l'emplacement</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Description of the location</source>
        <translation>Description de l'emplacement</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Do not divert calls to this phone</source>
        <translation>Ne pas dévier les appels vers ce téléphone</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ask me to confirm answering there</source>
        <translation>Me demander de confirmer la réponse là-bas</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Control the calls there from this computer</source>
        <translation>Contrôler les appels là-bas depuis cet ordinateur</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfContainer.qml" line="+54" />
        <source>Busy Lamp Field</source>
        <translation>Tableau de supervision des lignes</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Monitored lines</source>
        <translation>Lignes supervisées</translation>
    </message>
    <message>
        <location line="+27" />
        <source>No monitored lines</source>
        <translation>Aucune ligne supervisée</translation>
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
        <translation>Appel sortant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ringing</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Pick up the call on %1</source>
        <translation>Intercepter l'appel sur %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Pick Up</source>
        <translation>Intercepter</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <location filename="../qml/windows/BrowserWindow/BrowserWindow.qml" line="+28" />
        <source>Web page</source>
        <translation>Page Web</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CallAnswerNotification.qml" line="+13" />
        <source>Unknown caller</source>
        <translation>Appelant inconnu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming video call</source>
        <translation>Appel vidéo entrant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call</source>
        <translation>Refuse l’appel entrant</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Répond à l’appel entrant</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallControls.qml" line="+57" />
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Répond à l’appel entrant</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call and closes this window</source>
        <translation>Refuse l’appel entrant et ferme cette fenêtre</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Unmute</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <translation>Mettre en attente</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add participants</source>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <location line="+14" />
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends the call and closes this window</source>
        <translation>Termine l’appel et ferme cette fenêtre</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Leave meeting</source>
        <translation>Quitter la réunion</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Leaves the meeting and closes this window</source>
        <translation>Quitte la réunion et ferme cette fenêtre</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <location filename="../qml/windows/CallDebug/CallDebugInfoWebRTC.qml" line="+31" />
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Conversational quality (MOS)</source>
        <translation>Qualité conversationnelle (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening quality (MOS)</source>
        <translation>Qualité d’écoute (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transmission rating (R)</source>
        <translation>Indice de transmission (R)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This end</source>
        <translation>Côté local</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote end</source>
        <translation>Côté distant</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+23" />
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <location line="-22" />
        <source>Echo cancellation</source>
        <translation>Annulation d’écho</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gain control</source>
        <translation>Contrôle de gain</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise suppression</source>
        <translation>Suppression du bruit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send delay</source>
        <translation>Délai d’envoi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive delay</source>
        <translation>Délai de réception</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send loss</source>
        <translation>Perte à l’envoi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive loss</source>
        <translation>Perte à la réception</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Payload type</source>
        <translation>Type de charge utile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frame rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <location line="+0" />
        <source>fps</source>
        <translation>i/s</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bit rate</source>
        <translation>Débit binaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Key frames</source>
        <translation>Images clés</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delta frames</source>
        <translation>Images delta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Discarded frames</source>
        <translation>Images abandonnées</translation>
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
        <translation>ID de flux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Active talker</source>
        <translation>Intervenant actif</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Received %1</source>
        <translation>Reçu %1</translation>
    </message>
    <message>
        <location line="+110" />
        <source>Call statistics</source>
        <translation>Statistiques de l’appel</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Samples since the last reset: %1.</source>
        <translation>Échantillons depuis la dernière réinitialisation : %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for the call to connect.</source>
        <translation>En attente de la connexion de l’appel.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.</source>
        <translation>F5 relit l’appel ; Ctrl+Alt+Shift+R réinitialise les compteurs.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No video in this call.</source>
        <translation>Aucune vidéo dans cet appel.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Scroll the statistics</source>
        <translation>Faire défiler les statistiques</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Erreur : aucune</translation>
    </message>
</context>
<context>
    <name>CallDialpad</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallDialpad.qml" line="+95" />
        <source>Dial pad</source>
        <translation>Clavier de numérotation</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The call takes no tones now.</source>
        <translation>L’appel n’accepte pas de tonalités pour le moment.</translation>
    </message>
</context>
<context>
    <name>CallOverlay</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallOverlay.qml" line="+37" />
        <source>Enter a number.</source>
        <translation>Saisissez un numéro.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter the park slot in digits only.</source>
        <translation>Saisissez la position de parcage en chiffres uniquement.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <translation>Saisissez un numéro de téléphone : des chiffres, avec + * # si nécessaire.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call cannot be transferred now.</source>
        <translation>L’appel ne peut pas être transféré maintenant.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The number cannot be added to the call now.</source>
        <translation>Le numéro ne peut pas être ajouté à l’appel maintenant.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call cannot be parked there.</source>
        <translation>L’appel ne peut pas être parqué à cet endroit.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>Transfer call</source>
        <translation>Transférer l’appel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add participant</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park call</source>
        <translation>Parquer l’appel</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Transfer the call to this number:</source>
        <translation>Transférer l’appel vers ce numéro :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call this number into the call:</source>
        <translation>Appeler ce numéro et l’ajouter à l’appel :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park slot (leave empty to take a free one):</source>
        <translation>Position de parcage (laissez vide pour en prendre une libre) :</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Slot</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+44" />
        <source>The call is parked in slot %1. It waits there until someone picks it up.</source>
        <translation>L’appel est parqué à la position %1. Il y attend que quelqu’un le reprenne.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Park</source>
        <translation>Parquer</translation>
    </message>
</context>
<context>
    <name>CallSubMenuControl</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallSubMenuControl.qml" line="+53" />
        <source>No other calls</source>
        <translation>Aucun autre appel</translation>
    </message>
</context>
<context>
    <name>ChatAttachmentsRow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatAttachmentsRow.qml" line="+21" />
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Files to send</source>
        <translation>Fichiers à envoyer</translation>
    </message>
    <message>
        <location line="+71" />
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>ChatInput</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatInput.qml" line="+59" />
        <source>Attach files</source>
        <translation>Joindre des fichiers</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Write a message</source>
        <translation>Écrire un message</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>ChatMessageList</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatMessageList.qml" line="+115" />
        <source>Received as %1</source>
        <translation>Reçu sous le nom %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not received: the sender broke off the transfer</source>
        <translation>Non reçu : l’expéditeur a interrompu le transfert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the disk is full</source>
        <translation>Non enregistré : le disque est plein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the file could not be written</source>
        <translation>Non enregistré : le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the folder cannot be written to</source>
        <translation>Non enregistré : impossible d’écrire dans le dossier</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+248" />
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
    <message>
        <location line="+178" />
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="-473" />
        <source>Waiting to be accepted</source>
        <translation>En attente d'acceptation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transferring… %1 %</source>
        <translation>Transfert… %1 %</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+49" />
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <location line="-47" />
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delivered</source>
        <translation>Remis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <location line="+108" />
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="-107" />
        <source>Not sent</source>
        <translation>Non envoyé</translation>
    </message>
    <message>
        <location line="+284" />
        <source>New messages</source>
        <translation>Nouveaux messages</translation>
    </message>
    <message>
        <location line="+57" />
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/ChatNotification.qml" line="+20" />
        <source>Offers you a file</source>
        <translation>Vous propose un fichier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shares a screen with you</source>
        <translation>Partage un écran avec vous</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatPage.qml" line="+72" />
        <source>Attach files</source>
        <translation>Joindre des fichiers</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CommunicationNotification.qml" line="+158" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CommunicationsWindow.qml" line="+131" />
        <source>Move to the main window</source>
        <translation>Déplacer vers la fenêtre principale</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../qml/windows/Confera/ConferaAuthDialog.qml" line="+15" />
        <source>Meeting service sign-in page</source>
        <translation>Page de connexion au service de réunion</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <location filename="../qml/windows/ConnectorNotification/ConnectorList.qml" line="+49" />
        <source>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</source>
        <translation>Ces connecteurs relient %1 à d'autres programmes de cet ordinateur. Désactivez ceux que vous ne souhaitez pas utiliser.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Connectors</source>
        <translation>Connecteurs</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Enable %1</source>
        <translation>Activer %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Scroll the connectors</source>
        <translation>Faire défiler les connecteurs</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ContactCard.qml" line="+61" />
        <source>The contact could not be saved.</source>
        <translation>Le contact n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>This number or address is not in your contacts.</source>
        <translation>Ce numéro ou cette adresse ne figure pas dans vos contacts.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This contact cannot be changed.</source>
        <translation>Ce contact ne peut pas être modifié.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+128" />
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+9" />
        <source>Add to contacts</source>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import from directory</source>
        <translation>Importer depuis l'annuaire</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ContactGroupsPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactGroupsPane.qml" line="+70" />
        <location line="+31" />
        <location line="+44" />
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location line="-74" />
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactMouseOver.qml" line="+213" />
        <source>%1 (archived)</source>
        <extracomment>The time of an archived conversation's message, as in &quot;10:42 (archived)&quot;.</extracomment>
        <translation>%1 (archivé)</translation>
    </message>
</context>
<context>
    <name>CreationViewSelection</name>
    <message>
        <location filename="../qml/windows/MainWindow/CreationUi/CreationViewSelection.qml" line="+35" />
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>DialpadView</name>
    <message>
        <location filename="../qml/windows/MainWindow/DialpadView.qml" line="+59" />
        <source>Dial pad</source>
        <translation>Clavier de numérotation</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Number to call</source>
        <translation>Numéro à appeler</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Enter a number or address</source>
        <translation>Saisissez un numéro ou une adresse</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Delete the last character</source>
        <translation>Supprimer le dernier caractère</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <location filename="../qml/windows/MainWindow/ErrorBanner.qml" line="+70" />
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <location filename="../qml/windows/Eula/EulaPage.qml" line="+194" />
        <source>Agreement text</source>
        <translation>Texte du contrat</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Scroll the agreement</source>
        <translation>Faire défiler le contrat</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Press I Agree again to accept the agreement.</source>
        <translation>Appuyez de nouveau sur « J'accepte » pour accepter le contrat.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+12" />
        <source>I Agree</source>
        <translation>J'accepte</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Are you sure you want to quit %1 Setup?</source>
        <translation>Voulez-vous vraiment quitter la configuration de %1 ?</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue Setup</source>
        <translation>Poursuivre la configuration</translation>
    </message>
</context>
<context>
    <name>FilterChip</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/FilterChip.qml" line="+26" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nouveau</numerusform>
            <numerusform>%n nouveaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/GuestNotification.qml" line="+9" />
        <source>A guest</source>
        <translation>Un invité</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asks to join your room</source>
        <translation>Demande à rejoindre votre salle</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Admit</source>
        <translation>Admettre</translation>
    </message>
</context>
<context>
    <name>HistoryTabs</name>
    <message>
        <location filename="../qml/windows/MainWindow/HistoryTabs.qml" line="+35" />
        <source>History filter</source>
        <translation>Filtre de l'historique</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recents</source>
        <translation>Récents</translation>
    </message>
</context>
<context>
    <name>ItemGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/ItemGallery.qml" line="+87" />
        <source>Item gallery</source>
        <translation>Galerie d'éléments</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Drag area</source>
        <translation>Zone de glissement</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Click or drag me</source>
        <translation>Cliquez ou faites-moi glisser</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Clicks: %1, drags started: %2</source>
        <translation>Clics&#xa0;: %1, glissements commencés&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Future image</source>
        <translation>Image en attente</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>An application window and the first display</source>
        <translation>Une fenêtre d'application et le premier écran</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Outside press area</source>
        <translation>Zone de clic extérieur</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open pop-up</source>
        <translation>Ouvrir la fenêtre contextuelle</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Press elsewhere to close</source>
        <translation>Cliquez ailleurs pour fermer</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Presence watcher</source>
        <translation>Observateur de présence</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tells the core which contacts a list shows; it draws nothing</source>
        <translation>Indique au noyau les contacts affichés par une liste&#xa0;; ne dessine rien</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Centred flow</source>
        <translation>Flux centré</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Corner shade</source>
        <translation>Ombrage d'angle</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Progress ring</source>
        <translation>Anneau de progression</translation>
    </message>
    <message>
        <location line="+27" />
        <source>25 of 0 to 100, and 125 of 50 to 150</source>
        <translation>25 sur une plage de 0 à 100, et 125 sur une plage de 50 à 150</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Settings items</source>
        <translation>Éléments de paramètres</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Link clicks: %1</source>
        <translation>Clics sur le lien : %1</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+56" />
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+1" />
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>ListArea</name>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+506" />
        <source>Voicemail</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Call in progress</source>
        <translation>Appel en cours</translation>
    </message>
    <message>
        <location line="-5" />
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+310" />
        <source>Communications under way</source>
        <translation>Communications en cours</translation>
    </message>
    <message>
        <location line="+62" />
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No directory entries</source>
        <translation>Aucune entrée dans l'annuaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No conversations yet</source>
        <translation>Aucune conversation pour l'instant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No contacts yet</source>
        <translation>Aucun contact pour l'instant</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Chat history</source>
        <translation>Historique des chats</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call history</source>
        <translation>Historique des appels</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No voicemail</source>
        <translation>Aucun message vocal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No chats yet</source>
        <translation>Aucun chat pour l'instant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No calls yet</source>
        <translation>Aucun appel pour l'instant</translation>
    </message>
    <message>
        <location line="+52" />
        <location line="+49" />
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No results for “%1”</source>
        <extracomment>Shown in place of search results when nothing was found; %1 is the searched text</extracomment>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <location line="+82" />
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The hub is switched off.</source>
        <translation>Le hub est désactivé.</translation>
    </message>
    <message>
        <source>Service home</source>
        <translation>Accueil du service</translation>
    </message>
    <message>
        <source>Your provider offers no service home page.</source>
        <translation>Votre fournisseur ne propose aucune page d’accueil du service.</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+1" />
        <source>The settings are open in a tab.</source>
        <translation>Les paramètres sont ouverts dans un onglet.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingDebugWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingDebugWindow.qml" line="+33" />
        <source>%1 failed with response %2</source>
        <translation>Échec de %1 avec la réponse %2</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Live meeting</source>
        <translation>Réunion en direct</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The meeting has ended.</source>
        <translation>La réunion est terminée.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service address</source>
        <translation>Adresse du service</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP request URI</source>
        <translation>URI de requête SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP outbound proxy</source>
        <translation>Proxy sortant SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participant ID</source>
        <translation>ID du participant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Authentication token</source>
        <translation>Jeton d’authentification</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session name</source>
        <translation>Nom de la session</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in numbers page</source>
        <translation>Page des numéros d’accès</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Dial-in numbers</source>
        <translation>Numéros d’accès</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No dial-in numbers</source>
        <translation>Aucun numéro d’accès</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Participants (%1)</source>
        <translation>Participants (%1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Mute all</source>
        <translation>Couper le micro de tous</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Unmute all</source>
        <translation>Réactiver le micro de tous</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+12" />
        <source>muted</source>
        <translation>micro coupé</translation>
    </message>
    <message>
        <location line="+5" />
        <source>(you)</source>
        <translation>(vous)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Owner</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Muted</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Unmuted</source>
        <translation>Micro activé</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Unmute</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dismiss</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close conference</source>
        <translation>Fermer la conférence</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the meeting details</source>
        <translation>Faire défiler les détails de la réunion</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Erreur : aucune</translation>
    </message>
</context>
<context>
    <name>LiveMeetingLoginWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingLoginWindow.qml" line="+31" />
        <location line="+27" />
        <source>Meeting has not yet started.</source>
        <translation>La réunion n'a pas encore commencé.</translation>
    </message>
    <message>
        <location line="-8" />
        <source>The owner has dismissed you from the meeting.</source>
        <translation>L'organisateur vous a exclu de la réunion.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The meeting was closed by the owner.</source>
        <translation>La réunion a été fermée par l'organisateur.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting ended. The meeting time limit was reached.</source>
        <translation>Réunion terminée. La durée maximale de la réunion a été atteinte.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting cannot be found. Contact meeting organizer.</source>
        <translation>Réunion introuvable. Contactez l'organisateur de la réunion.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cannot join meeting. Network connection problem.</source>
        <translation>Impossible de rejoindre la réunion. Problème de connexion réseau.</translation>
    </message>
    <message>
        <location line="+116" />
        <source>You will be taken to the meeting when it starts.</source>
        <translation>Vous serez redirigé vers la réunion dès qu'elle commencera.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 logo</source>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Joining Meeting...</source>
        <translation>Connexion à la réunion...</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Enter your name to join the meeting</source>
        <translation>Saisissez votre nom pour rejoindre la réunion</translation>
    </message>
    <message>
        <location line="+37" />
        <source>First Name Last Name</source>
        <translation>Prénom Nom</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Join Meeting</source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <location line="+85" />
        <source>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</source>
        <translation>En rejoignant cette réunion, vous acceptez les &lt;a href=&quot;%1&quot;&gt;Conditions&lt;/a&gt; et la &lt;a href=&quot;%2&quot;&gt;Politique de confidentialité&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Terms and Privacy Policy</source>
        <translation>Conditions et politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>LoginSettingsView</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginSettingsView.qml" line="+75" />
        <source>Back to sign-in</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <location line="+0" />
        <source>All settings</source>
        <translation>Tous les paramètres</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+16" />
        <source>These settings apply on this computer, also before you sign in.</source>
        <translation>Ces paramètres s'appliquent à cet ordinateur, y compris avant la connexion.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings of your account.</source>
        <translation>Paramètres de votre compte.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings pages</source>
        <translation>Pages de paramètres</translation>
    </message>
    <message>
        <location line="+97" />
        <source>No settings are available yet.</source>
        <translation>Aucun paramètre n'est encore disponible.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginWindow.qml" line="+68" />
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Checking the network…</source>
        <translation>Vérification du réseau…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacting the server…</source>
        <translation>Connexion au serveur…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Preparing your account…</source>
        <translation>Préparation de votre compte…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing in…</source>
        <translation>Connexion en cours…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing out…</source>
        <translation>Déconnexion en cours…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Please wait…</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <location line="+187" />
        <location line="+75" />
        <source>%1 logo</source>
        <translation>Logo %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Sign in to your account</source>
        <translation>Connectez-vous à votre compte</translation>
    </message>
    <message>
        <location line="-65" />
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+179" />
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name@company.com</source>
        <translation>nom@entreprise.fr</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <location line="+65" />
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cancel sign-in</source>
        <translation>Annuler la connexion</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>MainHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainHeader.qml" line="+119" />
        <source>Presence: %1</source>
        <translation>Présence : %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change your presence</source>
        <translation>Modifier votre présence</translation>
    </message>
    <message>
        <location line="+59" />
        <source>My room</source>
        <translation>Ma salle</translation>
    </message>
    <message>
        <location line="+57" />
        <location line="+4" />
        <source>Account menu</source>
        <translation>Menu du compte</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Sign out or exit</source>
        <translation>Se déconnecter ou quitter</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainMenuBar.qml" line="+58" />
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
<context>
    <name>MyRoomNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/MyRoomNotification.qml" line="+13" />
        <source>Invites you to a room</source>
        <translation>Vous invite dans une salle</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>NavButton</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/NavButton.qml" line="+29" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nouveau</numerusform>
            <numerusform>%n nouveaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresenceMenu</name>
    <message>
        <location filename="../qml/windows/MainWindow/PresenceMenu.qml" line="+38" />
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+150" />
        <source>Share location...</source>
        <translation>Partager la position...</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestDialog.qml" line="+50" />
        <source>They would like to see your presence</source>
        <translation>Ces personnes souhaitent voir votre présence</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n demande</numerusform>
            <numerusform>%n demandes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42" />
        <source>Presence requests</source>
        <translation>Demandes de présence</translation>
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
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline the request of %1</source>
        <translation>Refuser la demande de %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let %1 see your presence</source>
        <translation>Autoriser %1 à voir votre présence</translation>
    </message>
</context>
<context>
    <name>SSOLoginActivationWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/SSOLoginActivationWindow.qml" line="+26" />
        <source>Sign-in page</source>
        <translation>Page de connexion</translation>
    </message>
</context>
<context>
    <name>SearchChatRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchChatRow.qml" line="+21" />
        <source>Chat with %1</source>
        <extracomment>A row of the search results; %1 is the e-mail address typed</extracomment>
        <translation>Discuter avec %1</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchField.qml" line="+91" />
        <source>Recent searches</source>
        <translation>Recherches récentes</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Clear recent searches</source>
        <translation>Effacer les recherches récentes</translation>
    </message>
    <message>
        <location line="+94" />
        <location line="+89" />
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Search contacts and history</source>
        <translation>Rechercher dans les contacts et l'historique</translation>
    </message>
    <message>
        <location line="+105" />
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>SearchGroupHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchGroupHeader.qml" line="+72" />
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <location line="+0" />
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>SelfView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/SelfView.qml" line="+92" />
        <source>Your video</source>
        <translation>Votre vidéo</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../qml/windows/SessionDebugWindow/SessionDebugWindow.qml" line="+50" />
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Remote party</source>
        <translation>Correspondant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <location line="+33" />
        <source>No sessions</source>
        <translation>Aucune session</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No signed-in account</source>
        <translation>Aucun compte connecté</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the sessions</source>
        <translation>Faire défiler les sessions</translation>
    </message>
</context>
<context>
    <name>SessionHeader</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+198" />
        <source>Hide information</source>
        <translation>Masquer les informations</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show information</source>
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Hide chat</source>
        <translation>Masquer le chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show chat</source>
        <translation>Afficher le chat</translation>
    </message>
    <message>
        <location line="-24" />
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recording paused</source>
        <translation>Enregistrement en pause</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Hide participants</source>
        <translation>Masquer les participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show participants</source>
        <translation>Afficher les participants</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Show the hub</source>
        <translation>Afficher le hub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the hub</source>
        <translation>Masquer le hub</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionPage.qml" line="+111" />
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
</context>
<context>
    <name>SessionWarnings</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionWarnings.qml" line="+32" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Dial-in settings</source>
        <translation>Paramètres d'accès par téléphone</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsItemDelegate.qml" line="+124" />
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <location line="+373" />
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Choose a file for %1</source>
        <translation>Choisir un fichier pour %1</translation>
    </message>
    <message>
        <location line="+286" />
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Number for %1</source>
        <translation>Numéro pour %1</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Rings</source>
        <translation>Sonneries</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rings before forwarding</source>
        <translation>Sonneries avant le renvoi</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsView.qml" line="+83" />
        <source>All settings</source>
        <translation>Tous les paramètres</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Settings pages</source>
        <translation>Pages de paramètres</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareControlPanel.qml" line="+144" />
        <source>You are sharing</source>
        <translation>Vous partagez</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Show preview</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Preview of your share</source>
        <translation>Aperçu de votre partage</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Waiting for the first picture of your share</source>
        <translation>En attente de la première image de votre partage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing is shared yet</source>
        <translation>Rien n’est encore partagé</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Share other</source>
        <translation>Partager autre chose</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
</context>
<context>
    <name>ShareSelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareSelector.qml" line="+105" />
        <source>Choose what to share</source>
        <translation>Choisir le contenu à partager</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Everyone in the session sees the screen you pick.</source>
        <translation>Tous les participants de la session voient l’écran que vous choisissez.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Screens</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Screen %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Back to sharing controls</source>
        <translation>Retour aux commandes de partage</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>ShareUssWidget</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareUssWidget.qml" line="+31" />
        <source>Shared screen</source>
        <translation>Écran partagé</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Waiting for the shared screen</source>
        <translation>En attente de l’écran partagé</translation>
    </message>
</context>
<context>
    <name>SidePanesSlot</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+58" />
        <location line="+197" />
        <source>Caller information</source>
        <translation>Informations sur l'appelant</translation>
    </message>
    <message>
        <location line="-196" />
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No files were shared in this conversation.</source>
        <translation>Aucun fichier n’a été partagé dans cette conversation.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Messages of this conversation show here.</source>
        <translation>Les messages de cette conversation s’affichent ici.</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+1" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
</context>
<context>
    <name>SimultaneousRingDetailControl</name>
    <message>
        <location filename="../qml/windows/Settings/SimultaneousRingDetailControl.qml" line="+22" />
        <source>Add a phone number</source>
        <translation>Ajouter un numéro de téléphone</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Number that rings with your calls</source>
        <translation>Numéro qui sonne avec vos appels</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ask me to confirm</source>
        <translation>Me demander de confirmer</translation>
    </message>
</context>
<context>
    <name>SmileySelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/SmileySelector.qml" line="+40" />
        <source>Smileys</source>
        <translation>Émoticônes</translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleGallery.qml" line="+142" />
        <source>Style gallery</source>
        <translation>Galerie des styles</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Font: %1</source>
        <translation>Police : %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show the item gallery</source>
        <translation>Afficher la galerie d'éléments</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Text and surfaces</source>
        <translation>Texte et surfaces</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary text</source>
        <translation>Texte principal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secondary text</source>
        <translation>Texte secondaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dimmed text</source>
        <translation>Texte atténué</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accent text</source>
        <translation>Texte d'accentuation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Missed call</source>
        <translation>Appel manqué</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disabled text</source>
        <translation>Texte désactivé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Selected list row</source>
        <translation>Ligne de liste sélectionnée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Highlighted row</source>
        <translation>Ligne mise en surbrillance</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming message</source>
        <translation>Message entrant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Something went wrong</source>
        <translation>Une erreur s'est produite</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Toaster</source>
        <translation>Notification contextuelle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tooltip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>App notification</source>
        <translation>Notification de l'application</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are sharing your screen</source>
        <translation>Vous partagez votre écran</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unselected tab</source>
        <translation>Onglet non sélectionné</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Badge 3</source>
        <translation>Badge 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>In a call</source>
        <translation>En communication</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Icons: normal, hover, active, active hover</source>
        <translation>Icônes : normale, survol, active, active survolée</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleView.qml" line="+42" />
        <source>Import colours</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Export colours</source>
        <translation>Exporter les couleurs</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Back to the colours</source>
        <translation>Retour aux couleurs</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Scroll the gallery</source>
        <translation>Faire défiler la galerie</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colour level</source>
        <translation>Niveau de couleur</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+11" />
        <source>Font family</source>
        <translation>Famille de polices</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Scroll the colours</source>
        <translation>Faire défiler les couleurs</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Randomize all</source>
        <translation>Tout aléatoire</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invert all</source>
        <translation>Tout inverser</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Galleries</source>
        <translation>Galeries</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>TabAreaSlot</name>
    <message>
        <location filename="../qml/windows/MainWindow/TabAreaSlot.qml" line="+248" />
        <location line="+202" />
        <source>needs attention</source>
        <translation>requiert votre attention</translation>
    </message>
    <message>
        <location line="-123" />
        <source>Close tab</source>
        <translation>Fermer l’onglet</translation>
    </message>
    <message>
        <location line="+52" />
        <source>More tabs</source>
        <translation>Plus d’onglets</translation>
    </message>
    <message>
        <location line="+197" />
        <source>Calls you make or take open here.</source>
        <translation>Les appels que vous passez ou recevez s’ouvrent ici.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <location filename="../qml/windows/UpdateRequestDialog/UpdateRequestDialog.qml" line="+128" />
        <source>Downloading the update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Downloaded %1 percent</source>
        <translation>%1 pour cent téléchargés</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Update Now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
</context>
<context>
    <name>VideoArea</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/VideoArea.qml" line="+36" />
        <source>Your video</source>
        <translation>Votre vidéo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Waiting for video</source>
        <translation>En attente de la vidéo</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailFullScreenVideo.qml" line="+52" />
        <source>Video voicemail</source>
        <translation>Message vidéo de messagerie vocale</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Press Esc or double-click to leave full screen</source>
        <translation>Appuyez sur Esc ou double-cliquez pour quitter le mode plein écran</translation>
    </message>
</context>
<context>
    <name>VoiceMailMediaPlayer</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailMediaPlayer.qml" line="+93" />
        <source>Video voicemail</source>
        <translation>Message vidéo de messagerie vocale</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <location filename="../qml/windows/MainWindow/WebView.qml" line="+32" />
        <source>This page has no address.</source>
        <translation>Cette page n'a pas d'adresse.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page's address cannot be opened here.</source>
        <translation>L'adresse de cette page ne peut pas être ouverte ici.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page cannot be reached right now.</source>
        <translation>Cette page est inaccessible pour le moment.</translation>
    </message>
</context>
<context>
    <name>SettingsProxyControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsProxyControl.qml" line="+1" />
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use the system's proxy</source>
        <translation>Utiliser le proxy du système</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure server</source>
        <translation>Serveur sécurisé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure port</source>
        <translation>Port sécurisé</translation>
    </message>
</context>
<context>
    <name>SettingsCredentialsControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsCredentialsControl.qml" line="+1" />
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stored</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>SessionStage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionStage.qml" line="+1" />
        <source>%1 is sharing</source>
        <translation>%1 partage son écran</translation>
    </message>
</context>
<context>
    <name>ParticipantsView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ParticipantsView.qml" line="+1" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Organiser</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presenters</source>
        <translation>Présentateurs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <location line="+1" />
        <source>muted</source>
        <translation>micro coupé</translation>
    </message>
</context>
<context>
    <name>CreationPeople</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreationPeople.qml" line="+1" />
        <source>Search for people</source>
        <translation>Rechercher des personnes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Certaines adresses ne sont pas valides.</translation>
    </message>
</context>
<context>
    <name>CreateChatUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Write a first message</source>
        <translation>Écrivez un premier message</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Insert a smiley</source>
        <translation>Insérer un émoticône</translation>
    </message>
</context>
<context>
    <name>CreateSpaceUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateSpaceUi.qml" line="+1" />
        <source>Name of the space</source>
        <translation>Nom de l'espace</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>CreateGroupUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateGroupUi.qml" line="+1" />
        <source>Name of the group</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>CreateMyRoomInvitationUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateMyRoomInvitationUi.qml" line="+1" />
        <source>Send invitation</source>
        <translation>Envoyer l'invitation</translation>
    </message>
</context>
</TS>
