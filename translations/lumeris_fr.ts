<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/windows/AboutWindow.cpp" line="+94" />
        <source>Built with Qt %1 (%2)</source>
        <translation>Compilé avec Qt %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Edition: %1</source>
        <translation>Édition : %1</translation>
    </message>
    <message>
        <location line="+54" />
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>AccountErrorDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/AccountErrorDialog.cpp" line="+21" />
        <source>Enter a name for this account:</source>
        <translation>Saisissez un nom pour ce compte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a new name for this account:</source>
        <translation>Saisissez un nouveau nom pour ce compte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name Account</source>
        <translation>Nommer le compte</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rename Account</source>
        <translation>Renommer le compte</translation>
    </message>
</context>
<context>
    <name>ActionRegistry</name>
    <message>
        <location filename="../menus/model/ActionRegistry.cpp" line="+128" />
        <source>About %1</source>
        <comment>about window</comment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Settings</source>
        <comment>application menu</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Services</source>
        <comment>call services settings</comment>
        <translation>Services d'appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Call Settings</source>
        <comment>calls</comment>
        <translation>Paramètres des appels entrants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Call Settings</source>
        <comment>calls</comment>
        <translation>Paramètres des appels sortants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Main Window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Contacts</source>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+104" />
        <location line="+355" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="-457" />
        <source>Call with %1</source>
        <comment>first call entry</comment>
        <translation>Appeler avec %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <comment>second call entry</comment>
        <translation>Appeler depuis le téléphone de bureau</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Dial a Number</source>
        <comment>calls</comment>
        <translation>Composer un numéro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Name</source>
        <comment>contact list option</comment>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Availability</source>
        <comment>contact list option</comment>
        <translation>Trier par disponibilité</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Offline Contacts</source>
        <comment>contact list option</comment>
        <translation>Afficher les contacts hors ligne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Profile Pictures</source>
        <comment>contact list option</comment>
        <translation>Afficher les photos de profil</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Help</source>
        <comment>context help</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web Portal</source>
        <comment>application menu</comment>
        <translation>Portail web</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start a Meeting</source>
        <comment>personal room</comment>
        <translation>Démarrer une réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Meeting Link</source>
        <comment>personal room</comment>
        <translation>Copier le lien de la réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Meeting Link</source>
        <comment>personal room</comment>
        <translation>Envoyer le lien de la réunion par e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Copier l'invitation invité</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Envoyer l'invitation invité par e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <comment>personal room</comment>
        <translation>Réinitialiser le lien invité</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 1</source>
        <comment>chat history</comment>
        <translation>Entrée 1 de l'historique des discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 2</source>
        <comment>chat history</comment>
        <translation>Entrée 2 de l'historique des discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 3</source>
        <comment>chat history</comment>
        <translation>Entrée 3 de l'historique des discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 4</source>
        <comment>chat history</comment>
        <translation>Entrée 4 de l'historique des discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 5</source>
        <comment>chat history</comment>
        <translation>Entrée 5 de l'historique des discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 6</source>
        <comment>chat history</comment>
        <translation>Entrée 6 de l'historique des discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 7</source>
        <comment>chat history</comment>
        <translation>Entrée 7 de l'historique des discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 1</source>
        <translation>Option 1 de la salle de réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 2</source>
        <translation>Option 2 de la salle de réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 3</source>
        <translation>Option 3 de la salle de réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 1</source>
        <translation>Action 1 de la salle de réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 2</source>
        <translation>Action 2 de la salle de réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Voice Mail</source>
        <comment>calls</comment>
        <translation>Appeler la messagerie vocale</translation>
    </message>
    <message>
        <location line="+296" />
        <location line="+102" />
        <source>Options</source>
        <comment>contact list options</comment>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>AddinNotificationWindow</name>
    <message>
        <location filename="../ui/windows/AddinNotificationWindow.cpp" line="+23" />
        <source>Connectors</source>
        <translation>Connecteurs</translation>
    </message>
</context>
<context>
    <name>AlternateApplication</name>
    <message>
        <location filename="../app/start/AlternateApplication.cpp" line="+38" />
        <source>Switch Meeting</source>
        <translation>Changer de réunion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are in a meeting. Do you want to leave it and join the new one?</source>
        <translation>Vous participez à une réunion. Voulez-vous la quitter et rejoindre la nouvelle ?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave and Join</source>
        <translation>Quitter et rejoindre</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../ui/windows/AlternateSettingsWindow.cpp" line="+13" />
        <source>%1 Settings</source>
        <translation>Paramètres de %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../app/messages/ApplicationMessages.cpp" line="+79" />
        <source>Signing in did not succeed. Check your user name and password, then try again.</source>
        <translation>La connexion a échoué. Vérifiez votre nom d'utilisateur et votre mot de passe, puis réessayez.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your account is locked. Contact your service provider to unlock it.</source>
        <translation>Votre compte est verrouillé. Contactez votre fournisseur de services pour le déverrouiller.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The proxy server refused the connection. Check your proxy settings, then sign in again.</source>
        <translation>Le serveur proxy a refusé la connexion. Vérifiez vos paramètres de proxy, puis reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out because your credentials are no longer accepted. Sign in again.</source>
        <translation>Vous avez été déconnecté, car vos identifiants ne sont plus acceptés. Reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out. Sign in again.</source>
        <translation>Vous avez été déconnecté. Reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Sign-in Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Signed Out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Network Unavailable</source>
        <translation>Réseau indisponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The network is not available. The client connects again as soon as it is back.</source>
        <translation>Le réseau n'est pas disponible. Le client se reconnectera dès son rétablissement.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Service Not Available</source>
        <translation>Service non disponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service does not include this client. Contact your service provider.</source>
        <translation>Votre service n'inclut pas ce client. Contactez votre fournisseur de services.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Connection Problem</source>
        <translation>Problème de connexion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the server was interrupted. The client tries to connect again.</source>
        <translation>La connexion au serveur a été interrompue. Le client tente de se reconnecter.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server Unreachable</source>
        <translation>Serveur inaccessible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server cannot be reached or could not be trusted. Try again later.</source>
        <translation>Le serveur est inaccessible ou n'a pas pu être approuvé. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service Unavailable</source>
        <translation>Service indisponible</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service is not available at the moment. Try again later.</source>
        <translation>Le service n'est pas disponible pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The communications session could not start. Check that your data folder can be written, then start the client again.</source>
        <translation>La session de communication n'a pas pu démarrer. Vérifiez que votre dossier de données est accessible en écriture, puis redémarrez le client.</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The window cannot be drawn. Sign out and sign in again to continue.</source>
        <translation>Impossible d'afficher la fenêtre. Déconnectez-vous puis reconnectez-vous pour continuer.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The window cannot be drawn. Exit the client and start it again to continue.</source>
        <translation>Impossible d'afficher la fenêtre. Quittez le client puis redémarrez-le pour continuer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display Problem</source>
        <translation>Problème d'affichage</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Your changes take effect the next time you sign in.</source>
        <comment>notice after a setting</comment>
        <translation>Vos modifications prendront effet lors de votre prochaine connexion.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your changes take effect the next time you start the client.</source>
        <comment>notice after a setting</comment>
        <translation>Vos modifications prendront effet au prochain démarrage du client.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The diagnostic files were written. You find them in the diagnostics folder.</source>
        <comment>notice after diagnostics</comment>
        <translation>Les fichiers de diagnostic ont été enregistrés. Vous les trouverez dans le dossier de diagnostic.</translation>
    </message>
    <message>
        <location filename="../app/actions/ApplicationActions.cpp" line="+210" />
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The help could not be opened: this computer has no web browser set up to show it.</source>
        <translation>Impossible d’ouvrir l’aide : aucun navigateur web n’est configuré sur cet ordinateur pour l’afficher.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsFiles</name>
    <message>
        <location filename="../app/start/ApplicationSettingsFiles.cpp" line="+132" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installing the upgrade. Please wait...</source>
        <translation>Installation de la mise à niveau. Veuillez patienter...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade was installed successfully.</source>
        <translation>La mise à niveau a été installée.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upgrade was installed. It takes effect on the next start.</source>
        <translation>La mise à niveau a été installée. Elle prendra effet au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade could not be installed.</source>
        <translation>La mise à niveau n'a pas pu être installée.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You can retry the installation or install the downloaded file yourself.</source>
        <translation>Vous pouvez relancer l'installation ou installer vous-même le fichier téléchargé.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upgrading </source>
        <translation>Mise à niveau </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upgrade failed</source>
        <translation>Échec de la mise à niveau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Retry installation</source>
        <translation>Relancer l'installation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the downloaded installer</source>
        <translation>Ouvrir le programme d'installation téléchargé</translation>
    </message>
</context>
<context>
    <name>BlfDragDropHandler</name>
    <message>
        <location filename="../ui/mainwindow/selection/BlfDragDropHandler.cpp" line="+55" />
        <location line="+6" />
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Transfer %1 to %2?</source>
        <translation>Transférer %1 vers %2 ?</translation>
    </message>
</context>
<context>
    <name>BlfHideConfirmDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/BlfHideConfirmDialog.cpp" line="+65" />
        <source>Hide Busy Lamp Field</source>
        <translation>Masquer le tableau de supervision des lignes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show this message again</source>
        <translation>Afficher à nouveau ce message</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The %1 window will be hidden. You can show it again from the main window's menu, or in the settings under %2.</source>
        <translation>La fenêtre %1 va être masquée. Vous pouvez l'afficher à nouveau depuis le menu de la fenêtre principale ou dans les paramètres, sous %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Busy Lamp Field</source>
        <translation>Tableau de supervision des lignes</translation>
    </message>
</context>
<context>
    <name>BlfWindow</name>
    <message>
        <location filename="../ui/mainwindow/blf/BlfWindow.cpp" line="+158" />
        <source>Busy Lamp Field</source>
        <translation>Tableau de supervision des lignes</translation>
    </message>
    <message>
        <location line="+40" />
        <source>%1 is ringing</source>
        <translation>%1 sonne</translation>
    </message>
</context>
<context>
    <name>CallDebugInfo</name>
    <message>
        <location filename="../commscore/session/calls/CallDebugInfo.cpp" line="+172" />
        <location line="+63" />
        <source>The call has ended.</source>
        <translation>L’appel est terminé.</translation>
    </message>
</context>
<context>
    <name>CallModeMenu</name>
    <message>
        <location filename="../menus/actions/CallModeMenu.cpp" line="+72" />
        <source>Call from This Computer</source>
        <translation>Appeler depuis cet ordinateur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call from My Desk Phone</source>
        <translation>Appeler depuis mon téléphone de bureau</translation>
    </message>
    <message>
        <location line="+89" />
        <location line="+57" />
        <source>Call From</source>
        <translation>Appeler depuis</translation>
    </message>
</context>
<context>
    <name>ChatMessageModel</name>
    <message>
        <location filename="../models/chat/ChatMessageModel.cpp" line="+484" />
        <source>You declined the file from %1</source>
        <translation>Vous avez refusé le fichier de %1</translation>
    </message>
    <message>
        <location line="-429" />
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <location line="+384" />
        <source>%1 is typing…</source>
        <translation>%1 est en train d’écrire…</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 are typing…</source>
        <translation>%1 sont en train d’écrire…</translation>
    </message>
    <message>
        <location line="+47" />
        <source>%1 declined the file</source>
        <translation>%1 a refusé le fichier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 was received</source>
        <translation>%1 a été reçu</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 is waiting for the other side to accept it</source>
        <translation>%1 attend que l’autre partie l’accepte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is waiting to be accepted</source>
        <translation>%1 attend d’être accepté</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Some of the files were not sent: files of that kind may not be shared.</source>
        <translation>Certains fichiers n’ont pas été envoyés : les fichiers de ce type ne peuvent pas être partagés.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>This conversation was changed: some of its features may no longer be available.</source>
        <translation>Cette conversation a été modifiée : certaines de ses fonctions ne sont peut-être plus disponibles.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The other party may not see chat messages during this session.</source>
        <translation>Votre interlocuteur risque de ne pas voir les messages de chat pendant cette session.</translation>
    </message>
    <message>
        <location line="+128" />
        <source>%1 is a program or a script: it is not opened. Show it in its folder to look at it.</source>
        <translation>%1 est un programme ou un script : il n'est pas ouvert. Affichez-le dans son dossier pour le consulter.</translation>
    </message>
</context>
<context>
    <name>ChatMessageStore</name>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+175" />
        <source>%1 was added to the chat at %2</source>
        <translation>%1 a été ajouté à la discussion à %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 was removed from the chat at %2</source>
        <translation>%1 a été retiré du chat à %2</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+21" />
        <location line="+17" />
        <source>%1 joined the chat at %2</source>
        <translation>%1 a rejoint la discussion à %2</translation>
    </message>
    <message>
        <location line="-40" />
        <location line="+38" />
        <source>%1 left the chat at %2</source>
        <translation>%1 a quitté la discussion à %2</translation>
    </message>
    <message>
        <location line="-36" />
        <source>%1 was invited to the chat at %2</source>
        <translation>%1 a été invité au chat à %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>This call is being recorded.</source>
        <translation>Cet appel est en cours d’enregistrement.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Messages of this chat are kept by your provider.</source>
        <translation>Les messages de ce chat sont conservés par votre fournisseur.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>%1 shared a link at %2: %3</source>
        <translation>%1 a partagé un lien à %2 : %3</translation>
    </message>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+1" />
        <source>You started sharing your screen at %1</source>
        <translation>Vous avez commencé à partager votre écran à %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You stopped sharing your screen at %1</source>
        <translation>Vous avez arrêté de partager votre écran à %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 started sharing their screen at %2</source>
        <translation>%1 a commencé à partager son écran à %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 stopped sharing their screen at %2</source>
        <translation>%1 a arrêté de partager son écran à %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The screen share stopped at %1 at its time limit of %n minute(s)</source>
        <translation>
            <numerusform>Le partage d'écran s'est arrêté à %1, à sa limite de %n minute</numerusform>
            <numerusform>Le partage d'écran s'est arrêté à %1, à sa limite de %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The screen share failed at %1</source>
        <translation>Le partage d'écran a échoué à %1</translation>
    </message>
</context>
<context>
    <name>ClipboardHelper</name>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+140" />
        <source>Meeting ID: %1</source>
        <translation>ID de la réunion : %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting passcode: %1</source>
        <translation>Code secret de la réunion : %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Join %1 by phone:</source>
        <translation>Rejoindre %1 par téléphone :</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+60" />
        <source>Access code: %1</source>
        <translation>Code d'accès&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-53" />
        <source>Join the meeting online:</source>
        <translation>Rejoindre la réunion en ligne :</translation>
    </message>
    <message>
        <location line="+11" />
        <source>New to meetings? Get ready at %1</source>
        <translation>Nouveau dans les réunions ? Préparez-vous sur %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You are invited to my meeting room.</source>
        <translation>Vous êtes invité dans ma salle de réunion.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join my meeting room:</source>
        <translation>Rejoignez ma salle de réunion :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>See you there.</source>
        <translation>À tout à l'heure.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Join me in %1</source>
        <translation>Rejoignez-moi dans %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invitation to %1</source>
        <translation>Invitation à %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room</source>
        <translation>Ma salle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Title: %1</source>
        <translation>Titre : %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number: %1</source>
        <translation>Numéro : %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Link: %1</source>
        <translation>Lien : %1</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+1" />
        <source>Meeting details</source>
        <translation>Détails de la réunion</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <location filename="../app/wiring/CommandAction.cpp" line="+278" />
        <source>Command not carried out</source>
        <comment>command action time-out title</comment>
        <translation>Commande non exécutée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command for %1 could not be carried out: the connection is not ready. Please try again later.</source>
        <comment>command action time-out text</comment>
        <translation>La commande pour %1 n'a pas pu être exécutée : la connexion n'est pas prête. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>CommsDragDropHandler</name>
    <message>
        <location filename="../ui/sessions/manager/CommsDragDropHandler.cpp" line="+203" />
        <source>Transfer or Merge</source>
        <translation>Transférer ou fusionner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer %1 to %2, or merge the two into one communication?</source>
        <translation>Transférer %1 vers %2, ou fusionner les deux en une seule communication ?</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+3" />
        <location line="+42" />
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <location line="-44" />
        <source>Invite %1 into this call, or start a new communication with both of you?</source>
        <translation>Inviter %1 à cet appel, ou démarrer une nouvelle communication entre vous deux ?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Conversation</source>
        <translation>Ajouter à la conversation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A group chat starts with all of you.</source>
        <translation>Un chat de groupe démarre avec vous tous.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A conference call starts with all of you.</source>
        <translation>Une conférence téléphonique démarre avec vous tous.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add %1 to the group? %2</source>
        <translation>Ajouter %1 au groupe ? %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>They join the group chat.</source>
        <translation>Cette personne rejoint le chat de groupe.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>They join the group call.</source>
        <translation>Cette personne rejoint l'appel de groupe.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start one communication with everyone? %1</source>
        <translation>Démarrer une seule communication avec tout le monde ? %1</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+12" />
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Transfer %1 to %2?</source>
        <translation>Transférer %1 vers %2 ?</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+9" />
        <source>New Communication</source>
        <translation>Nouvelle communication</translation>
    </message>
</context>
<context>
    <name>CommsNotificationController</name>
    <message>
        <location filename="../ui/sessions/notifications/CommsNotificationController.cpp" line="+212" />
        <source>Contact Selection</source>
        <translation>Sélection de contacts</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This request cannot be answered from this application.</source>
        <translation>Il est impossible de répondre à cette demande depuis cette application.</translation>
    </message>
    <message>
        <location line="+115" />
        <source>Password Not Accepted</source>
        <translation>Mot de passe refusé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The password was refused too many times. Try again later.</source>
        <translation>Le mot de passe a été refusé trop de fois. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Password Check Failed</source>
        <translation>Échec de la vérification du mot de passe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server could not check the password. Try again later.</source>
        <translation>Le serveur n’a pas pu vérifier le mot de passe. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Request Not Completed</source>
        <translation>Demande non aboutie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request could not be completed. Try again later.</source>
        <translation>La demande n’a pas pu aboutir. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Request Withdrawn</source>
        <translation>Demande retirée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request was withdrawn and needs nothing more from you.</source>
        <translation>La demande a été retirée ; aucune autre action n’est requise de votre part.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sessions Ended</source>
        <translation>Sessions terminées</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These sessions could not be continued:
%1</source>
        <translation>Impossible de poursuivre ces sessions :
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
        <translation>Le message n’a pas pu être remis à tous les participants du chat.</translation>
    </message>
    <message>
        <location line="+202" />
        <source>Guest Waiting</source>
        <translation>Invité en attente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Someone is waiting to join this session as a guest.</source>
        <translation>Quelqu’un attend de rejoindre cette session en tant qu’invité.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Admit</source>
        <translation>Admettre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="-226" />
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The members of this space:
%1</source>
        <translation>Les membres de cet espace :
%1</translation>
    </message>
</context>
<context>
    <name>CommsSessionController</name>
    <message>
        <location filename="../ui/sessions/manager/CommsSessionController.cpp" line="+555" />
        <source>Incoming request</source>
        <translation>Demande entrante</translation>
    </message>
    <message>
        <location line="+131" />
        <source>Service maintenance</source>
        <translation>Maintenance du service</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider is carrying out maintenance. Some features may be unavailable for a short time.</source>
        <translation>Votre fournisseur effectue une maintenance. Certaines fonctions peuvent être indisponibles pendant un court moment.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service notice</source>
        <translation>Avis du service</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider restarted the call service. Calls in progress were not affected.</source>
        <translation>Votre fournisseur a redémarré le service d'appels. Les appels en cours n'ont pas été affectés.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <location line="+0" />
        <source>A session could not be restored after the connection was reset.</source>
        <translation>Une session n'a pas pu être rétablie après la réinitialisation de la connexion.</translation>
    </message>
    <message>
        <location line="-114" />
        <location line="+120" />
        <source>Someone</source>
        <translation>Quelqu'un</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 has left the session.</source>
        <translation>%1 a quitté la session.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not permitted</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Your provider did not permit this: %1</source>
        <translation>Votre fournisseur ne l'a pas autorisé : %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Call limit reached</source>
        <translation>Limite d'appels atteinte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many calls as your account allows. End a call before you start or take another.</source>
        <translation>Vous avez autant d'appels que votre compte le permet. Terminez un appel avant d'en passer ou d'en prendre un autre.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Participant limit reached</source>
        <translation>Limite de participants atteinte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The conversation has as many participants as it can take. Nobody else can join.</source>
        <translation>La conversation compte autant de participants qu'elle peut en accueillir. Personne d'autre ne peut la rejoindre.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Session limit reached</source>
        <translation>Limite de sessions atteinte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many open sessions as your account allows. Close one before you open another.</source>
        <translation>Vous avez autant de sessions ouvertes que votre compte le permet. Fermez-en une avant d'en ouvrir une autre.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Call quality</source>
        <translation>Qualité de l'appel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The connection of this call is poor. The other side may hear you badly.</source>
        <translation>La connexion de cet appel est mauvaise. Votre interlocuteur risque de mal vous entendre.</translation>
    </message>
    <message>
        <location line="+60" />
        <location line="+14" />
        <source>Unknown caller</source>
        <translation>Appelant inconnu</translation>
    </message>
    <message>
        <location line="-318" />
        <source>%1 is calling. Do you want to answer? Your current call will be put on hold.</source>
        <translation>%1 vous appelle. Voulez-vous répondre ? Votre appel en cours sera mis en attente.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is waiting for you. Do you want to take this session up now?</source>
        <translation>%1 vous attend. Voulez-vous prendre cette session maintenant ?</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiData</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+396" />
        <source>The other party is busy</source>
        <translation>Votre correspondant est occupé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party declined the call</source>
        <translation>Votre correspondant a refusé l’appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party did not answer</source>
        <translation>Votre correspondant n’a pas répondu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No call in progress</source>
        <translation>Aucun appel en cours</translation>
    </message>
    <message>
        <location line="-190" />
        <source>Join with this computer's audio</source>
        <translation>Rejoindre avec l'audio de cet ordinateur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Have the meeting call you</source>
        <translation>Être appelé par la réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial in by phone</source>
        <translation>Appeler par téléphone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join without audio</source>
        <translation>Rejoindre sans audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join from a room system</source>
        <translation>Rejoindre depuis un système de salle</translation>
    </message>
    <message>
        <location line="+189" />
        <source>Incoming video call</source>
        <translation>Appel vidéo entrant</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <translation>Appel en cours…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing…</source>
        <translation>Sonnerie…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>In a call</source>
        <translation>En communication</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This communication has ended</source>
        <translation>Cette communication est terminée</translation>
    </message>
    <message>
        <location line="+210" />
        <source>End call</source>
        <translation>Terminer l’appel</translation>
    </message>
    <message>
        <location line="+3" />
        <source>End the call and close this tab?</source>
        <translation>Mettre fin à l’appel et fermer cet onglet ?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End the call and close this window?</source>
        <translation>Mettre fin à l’appel et fermer cette fenêtre ?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+229" />
        <source>New contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataChat.cpp" line="+275" />
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is too large to send. Files of up to %2 MB can be sent.</source>
        <translation>%1 est trop volumineux pour être envoyé. Les fichiers jusqu’à %2 Mo peuvent être envoyés.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Files that cannot be sent</source>
        <translation>Fichiers qui ne peuvent pas être envoyés</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Files of these kinds cannot be sent: %1</source>
        <translation>Les fichiers de ces types ne peuvent pas être envoyés : %1</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataHistory.cpp" line="+39" />
        <source>Clear Chat History</source>
        <extracomment>Title of the box that asks before a session's chat history is cleared</extracomment>
        <translation>Effacer l'historique de discussion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to clear the chat history of this conversation? The messages cannot be brought back.</source>
        <extracomment>Asks before a session's chat history is cleared</extracomment>
        <translation>Voulez-vous effacer l'historique de discussion de cette conversation ? Les messages ne pourront pas être récupérés.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+1" />
        <source>Meeting ended</source>
        <translation>Réunion terminée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The organizer ended the meeting. %1</source>
        <translation>L'organisateur a mis fin à la réunion. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session ended</source>
        <translation>Session terminée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The session was ended. %1</source>
        <translation>La session a été terminée. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removed from the meeting</source>
        <translation>Retiré de la réunion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You were removed from the meeting.</source>
        <translation>Vous avez été retiré de la réunion.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversation ended</source>
        <translation>Conversation terminée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The other party ended the conversation.</source>
        <translation>L'autre partie a mis fin à la conversation.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended the conversation.</source>
        <translation>%1 a mis fin à la conversation.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The share stopped at its time limit of %n minute(s).</source>
        <translation>
            <numerusform>Le partage s'est arrêté à sa limite de %n minute.</numerusform>
            <numerusform>Le partage s'est arrêté à sa limite de %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The share failed and cannot be started again.</source>
        <translation>Le partage a échoué et ne peut pas être relancé.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+1" />
        <source>Leave this restricted session? As its owner, you end it for everyone.</source>
        <translation>Quitter cette session restreinte ? En tant que propriétaire, vous y mettez fin pour tout le monde.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave this restricted session?</source>
        <translation>Quitter cette session restreinte ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call is not connected yet. Leave anyway?</source>
        <translation>L'appel n'est pas encore connecté. Quitter quand même ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A share is running in this session. Stop it and leave?</source>
        <translation>Un partage est en cours dans cette session. L'arrêter et quitter ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You own this group conversation. Leave it? It goes on without you.</source>
        <translation>Vous êtes propriétaire de cette conversation de groupe. La quitter ? Elle continue sans vous.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave restricted session</source>
        <translation>Quitter la session restreinte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave meeting</source>
        <translation>Quitter la réunion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave conversation</source>
        <translation>Quitter la conversation</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiHelper</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiHelper.cpp" line="+83" />
        <source>Ringing</source>
        <comment>call state</comment>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <comment>call state</comment>
        <translation>Appel en cours…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Connected</source>
        <comment>call state</comment>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+4" />
        <source>On hold</source>
        <comment>call state</comment>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Not connected</source>
        <comment>call state</comment>
        <translation>Non connecté</translation>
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
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <location line="+193" />
        <location line="+20" />
        <source>Group conversation</source>
        <translation>Conversation de groupe</translation>
    </message>
    <message>
        <location line="-119" />
        <source>%1: %2</source>
        <comment>a label and a session's title</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Not transferable</source>
        <translation>Non transférable</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+67" />
        <source>Conversation</source>
        <translation>Conversation</translation>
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
        <translation>Appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice Mail</source>
        <comment>the account's voice mail as a session's title</comment>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1 (for %2)</source>
        <comment>a call's title and the executive the user takes it for</comment>
        <translation>%1 (pour %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1%2 (executive: %3)</source>
        <comment>a call's title, the party's address (may be empty) and the executive the call is for</comment>
        <translation>%1%2 (cadre : %3)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 (meeting)</source>
        <comment>a meeting's name or host</comment>
        <translation>%1 (réunion)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>My meeting</source>
        <translation>Ma réunion</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Chat with %1</source>
        <comment>a group chat named after its people</comment>
        <translation>Discussion avec %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group chat</source>
        <translation>Discussion de groupe</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Group: %1</source>
        <comment>a group's people</comment>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>(locked)</source>
        <comment>a group chat nobody may join</comment>
        <translation>(verrouillée)</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindow.cpp" line="+410" />
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Communication %1</source>
        <translation>Communication %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Communication window</source>
        <translation>Fenêtre de communication</translation>
    </message>
    <message>
        <location line="+6" />
        <source>, video</source>
        <translation>, vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, sharing</source>
        <translation>, partage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, recording</source>
        <translation>, enregistrement</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, on hold</source>
        <translation>, en attente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, incoming call</source>
        <translation>, appel entrant</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, editing a contact card</source>
        <translation>, modification d’une fiche de contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, showing a contact card</source>
        <translation>, affichage d’une fiche de contact</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindowMenuActions</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActions.cpp" line="+460" />
        <source>Leave Meeting</source>
        <translation>Quitter la réunion</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invite to My Room</source>
        <translation>Inviter dans ma salle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unmute</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resume</source>
        <comment>call menu</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <comment>call menu</comment>
        <translation>Mettre en attente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Someone Else…</source>
        <comment>call menu: a party that is in no other call</comment>
        <translation>Quelqu'un d'autre…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Participants</source>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Park</source>
        <comment>call menu</comment>
        <translation>Parquer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+5" />
        <source>Pause Recording</source>
        <comment>call recording</comment>
        <translation>Suspendre l'enregistrement</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Resume Recording</source>
        <comment>call recording</comment>
        <translation>Reprendre l'enregistrement</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Start Recording</source>
        <comment>call recording</comment>
        <translation>Démarrer l'enregistrement</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Stop Recording</source>
        <comment>call recording</comment>
        <translation>Arrêter l'enregistrement</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear Chat History</source>
        <comment>call menu</comment>
        <translation>Effacer l'historique de discussion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Group Chat</source>
        <translation>Discussion de groupe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show Tab</source>
        <translation>Afficher l'onglet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Close Tab</source>
        <translation>Fermer l'onglet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide Window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Caller Information</source>
        <translation>Informations sur l'appelant</translation>
    </message>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActionsSubMenus.cpp" line="+170" />
        <source>Group Conversation</source>
        <translation>Conversation de groupe</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Communication %1</source>
        <translation>Communication %1</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../app/login/ConferaAuthDialog.cpp" line="+39" />
        <source>Sign in to the meeting service</source>
        <translation>Se connecter au service de réunion</translation>
    </message>
</context>
<context>
    <name>ContactCardData</name>
    <message>
        <location filename="../ui/sessions/uidata/ContactCardData.cpp" line="+480" />
        <source>Not in the directory</source>
        <translation>Absent de l'annuaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The directory has no entry for this contact.</source>
        <translation>L'annuaire ne contient aucune entrée pour ce contact.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Add from directory</source>
        <extracomment>Title of the question before a new contact is filled from the directory</extracomment>
        <translation>Ajouter depuis l'annuaire</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details, chat address included?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>L'annuaire connaît %1 %2. Remplir le nouveau contact avec les informations de l'annuaire, adresse de chat comprise ?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details?</source>
        <translation>L'annuaire connaît %1 %2. Remplir le nouveau contact avec les informations de l'annuaire ?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import from directory</source>
        <extracomment>Title of the question before a contact is filled from the directory</extracomment>
        <translation>Importer depuis l'annuaire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The directory has details of %1 %2. Replace the contact's details with them?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>L'annuaire contient des informations sur %1 %2. Remplacer par elles celles du contact ?</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import</source>
        <extracomment>Button of the question before a contact is filled from the directory</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Already in your contacts</source>
        <extracomment>Title of the notice that a new contact's address belongs to a stored contact</extracomment>
        <translation>Déjà dans vos contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This address belongs to %1, who is in your contacts already.</source>
        <extracomment>%1 is the name of the contact that has the address already</extracomment>
        <translation>Cette adresse appartient à %1, qui figure déjà dans vos contacts.</translation>
    </message>
    <message>
        <location line="+86" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <extracomment>Shown under a contact card's number field that holds no phone number</extracomment>
        <translation>Saisissez un numéro de téléphone : des chiffres, avec + * # si nécessaire.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <extracomment>Shown under a contact card's e-mail field that holds no plain address</extracomment>
        <translation>Saisissez une adresse e-mail comme nom@example.com.</translation>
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
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>%1 is the contact's name</extracomment>
        <translation>Voulez-vous supprimer %1 de vos contacts ?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>This contact was deleted. Your changes were not saved.</source>
        <extracomment>The contact shown in a card being edited was deleted elsewhere</extracomment>
        <translation>Ce contact a été supprimé. Vos modifications n'ont pas été enregistrées.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Contact deleted</source>
        <translation>Contact supprimé</translation>
    </message>
</context>
<context>
    <name>ContactPickDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ContactPickDialog.cpp" line="+136" />
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite the contacts below</source>
        <translation>Inviter les contacts ci-dessous</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start without inviting</source>
        <translation>Démarrer sans inviter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Limit the number of participants</source>
        <translation>Limiter le nombre de participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Contacts:</source>
        <translation>&amp;Contacts :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>At most %n participants</source>
        <translation>
            <numerusform>%n participant au maximum</numerusform>
            <numerusform>%n participants au maximum</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the session</source>
        <translation>Nommer la session</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set up the session</source>
        <translation>Configurer la session</translation>
    </message>
    <message>
        <location line="+107" />
        <source>Invitations</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contacts are invited as soon as the session has started.</source>
        <translation>Les contacts sont invités dès que la session a démarré.</translation>
    </message>
</context>
<context>
    <name>ContextMenuHandler</name>
    <message>
        <location filename="../menus/context/ContextMenuHandlerSelection.cpp" line="+161" />
        <location line="+33" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Ajouter au groupe</translation>
    </message>
    <message>
        <location line="-32" />
        <location line="+33" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>&amp;Retirer du groupe</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Remove Contacts</source>
        <translation>Supprimer les contacts</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Open Fax</source>
        <translation>Ouvrir le fax</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+16" />
        <source>Mark as Unheard</source>
        <translation>Marquer comme non écouté</translation>
    </message>
    <message>
        <location line="-12" />
        <source>Call Back</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <location line="+15" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="-17" />
        <source>Mark as Heard</source>
        <translation>Marquer comme écouté</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Mark as Read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <location line="-189" />
        <source>Remove Contact</source>
        <translation>Retirer le contact</translation>
    </message>
    <message>
        <location filename="../menus/context/ContextMenuHandler.cpp" line="+299" />
        <source>Open My Room</source>
        <comment>my room menu</comment>
        <translation>Ouvrir ma salle</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room Settings...</source>
        <comment>my room menu</comment>
        <translation>Paramètres de ma salle...</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Start My Room</source>
        <comment>my room menu</comment>
        <translation>Démarrer ma salle</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Change Location...</source>
        <comment>own contact menu</comment>
        <translation>Modifier l'emplacement...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change Picture...</source>
        <comment>own contact menu</comment>
        <translation>Modifier l'image...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Show Calls</source>
        <comment>call history menu</comment>
        <translation>Afficher les appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Voice Mail</source>
        <comment>call history menu</comment>
        <translation>Afficher la messagerie vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as Read</source>
        <comment>call history menu</comment>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Refresh Voice Mail</source>
        <comment>chat history menu</comment>
        <translation>Actualiser la messagerie vocale</translation>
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
        <translation>Intercepter l'appel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Barge In</source>
        <translation>Intervenir dans l'appel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Discuter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <translation>Appeler depuis le téléphone de bureau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share Screen</source>
        <translation>Partager l'écran</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Room</source>
        <translation>Rejoindre la salle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite to My Room</source>
        <translation>Inviter dans ma salle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send File</source>
        <translation>Envoyer un fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Page</source>
        <translation>Ouvrir la page du contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Presence</source>
        <translation>Afficher la présence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Profile</source>
        <translation>Afficher le profil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from History</source>
        <translation>Supprimer de l'historique</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Details</source>
        <translation>Détails du contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Contact</source>
        <translation>Modifier le contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Block Contact</source>
        <translation>Bloquer le contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unblock Contact</source>
        <translation>Débloquer le contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copier l'adresse</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park Call</source>
        <translation>Parquer l'appel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer Call</source>
        <translation>Transférer l'appel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference Call</source>
        <translation>Conférence téléphonique</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Custom Presence</source>
        <translation>Définir une présence personnalisée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Call</source>
        <translation>Terminer l'appel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hold</source>
        <translation>Mettre en attente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in Number</source>
        <translation>Numéro d'accès</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat in Space</source>
        <translation>Discuter dans l'espace</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Instant Message</source>
        <translation>Message instantané</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Space</source>
        <translation>Rejoindre l'espace</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave Space</source>
        <translation>Quitter l'espace</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share File</source>
        <translation>Partager un fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call Back</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Web Page</source>
        <translation>Ouvrir la page Web</translation>
    </message>
</context>
<context>
    <name>CoreEventListener</name>
    <message>
        <location filename="../app/wiring/CoreEventListener.cpp" line="+18" />
        <source>Lumeris cannot save your settings in the folder %1. Changes you make now are lost when Lumeris ends. Check that the disk has room and that you may write to this folder.</source>
        <extracomment>%1 is the folder of the settings files</extracomment>
        <translation>Lumeris ne peut pas enregistrer vos paramètres dans le dossier %1. Les modifications que vous faites maintenant seront perdues à la fermeture de Lumeris. Vérifiez que le disque a de la place et que vous pouvez écrire dans ce dossier.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings cannot be saved</source>
        <translation>Impossible d’enregistrer les paramètres</translation>
    </message>
</context>
<context>
    <name>CoreObjectListModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/CoreObjectListModel.cpp" line="+71" />
        <source>Do Not Transfer</source>
        <translation>Ne pas transférer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add a Number...</source>
        <translation>Ajouter un numéro...</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1, %2: %3</source>
        <extracomment>Transfer choice: contact name, kind of phone number, the number</extracomment>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Work</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
</context>
<context>
    <name>CorePromptAdapter</name>
    <message>
        <location filename="../app/wiring/CorePromptAdapter.cpp" line="+80" />
        <source>The connection to the server could not be set up while the network proxy was being detected. Check your network and proxy settings, then sign in again.</source>
        <translation>La connexion au serveur n'a pas pu être établie pendant la détection du proxy réseau. Vérifiez vos paramètres réseau et proxy, puis reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Proxy Sign-In</source>
        <translation>Connexion au proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The proxy server %1 on port %2 needs a user name and password.</source>
        <translation>Le serveur proxy %1 sur le port %2 requiert un nom d'utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Continue Signing In?</source>
        <translation>Poursuivre la connexion ?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sign-In Question</source>
        <translation>Question de connexion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another device is signed in with this account. Sign in here and end the other sign-in?</source>
        <translation>Un autre appareil est connecté avec ce compte. Se connecter ici et mettre fin à l'autre connexion ?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The server asks you to confirm this sign-in before it continues.</source>
        <translation>Le serveur vous demande de confirmer cette connexion avant de poursuivre.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Sign In Here</source>
        <translation>Se connecter ici</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The server needs your attention before this session can go on. Select OK to continue.</source>
        <translation>Le serveur requiert votre attention avant que cette session puisse se poursuivre. Sélectionnez OK pour continuer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign-In</source>
        <comment>title of the account's notice</comment>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>CoreSession</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="+443" />
        <source>Sign in before you change your password.</source>
        <translation>Connectez-vous avant de modifier votre mot de passe.</translation>
    </message>
    <message>
        <location filename="../commscore/account/CoreAccount.cpp" line="+563" />
        <location filename="../commscore/session/CoreSession.cpp" line="+3" />
        <source>The new password must not be empty.</source>
        <translation>Le nouveau mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../commscore/session/CoreSession.cpp" line="+4" />
        <source>The current password is incorrect.</source>
        <translation>Le mot de passe actuel est incorrect.</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../commscore/session/CoreSession.cpp" line="+5" />
        <source>Your provider does not let this client change the password.</source>
        <translation>Votre fournisseur n'autorise pas ce client à modifier le mot de passe.</translation>
    </message>
</context>
<context>
    <name>CoreSignalRelay</name>
    <message>
        <location filename="../app/wiring/CoreSignalRelay.cpp" line="+63" />
        <source>Lumeris Files</source>
        <comment>Folder below the documents folder for the files the client saves</comment>
        <translation>Fichiers Lumeris</translation>
    </message>
</context>
<context>
    <name>CoreSmileyListModel</name>
    <message>
        <location filename="../commscore/chat/CoreSmileyListModel.cpp" line="+19" />
        <source>Grinning face</source>
        <translation>Visage souriant aux grands yeux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with open mouth</source>
        <translation>Visage souriant avec bouche ouverte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with smiling eyes</source>
        <translation>Visage souriant aux yeux rieurs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beaming face</source>
        <translation>Visage rayonnant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laughing face</source>
        <translation>Visage qui rit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sweat</source>
        <translation>Visage souriant avec goutte de sueur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tears of joy</source>
        <translation>Visage riant aux larmes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Slightly smiling face</source>
        <translation>Visage avec léger sourire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Winking face</source>
        <translation>Visage qui fait un clin d’œil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with rosy cheeks</source>
        <translation>Visage souriant aux joues roses</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with halo</source>
        <translation>Visage souriant avec auréole</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with heart eyes</source>
        <translation>Visage souriant aux yeux en forme de cœur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face blowing a kiss</source>
        <translation>Visage envoyant un bisou</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face savouring food</source>
        <translation>Visage savourant un plat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tongue</source>
        <translation>Visage qui tire la langue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thinking face</source>
        <translation>Visage pensif</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Neutral face</source>
        <translation>Visage neutre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with rolling eyes</source>
        <translation>Visage aux yeux levés au ciel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smirking face</source>
        <translation>Visage avec sourire narquois</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unamused face</source>
        <translation>Visage blasé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disappointed face</source>
        <translation>Visage déçu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crying face</source>
        <translation>Visage qui pleure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loudly crying face</source>
        <translation>Visage qui pleure à chaudes larmes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry face</source>
        <translation>Visage en colère</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face screaming in fear</source>
        <translation>Visage qui hurle de peur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flushed face</source>
        <translation>Visage rougissant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleeping face</source>
        <translation>Visage endormi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sunglasses</source>
        <translation>Visage souriant avec lunettes de soleil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Pouce levé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Pouce baissé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clapping hands</source>
        <translation>Mains qui applaudissent</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Folded hands</source>
        <translation>Mains jointes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red heart</source>
        <translation>Cœur rouge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party popper</source>
        <translation>Cotillon</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hot beverage</source>
        <translation>Boisson chaude</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
</context>
<context>
    <name>CreationUiData</name>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+64" />
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What you entered here will be lost. Discard it and close?</source>
        <translation>Vos saisies seront perdues. Les abandonner et fermer ?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+1" />
        <source>Choose at least one person.</source>
        <translation>Choisissez au moins une personne.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Certaines adresses ne sont pas valides.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write a first message.</source>
        <translation>Écrivez un premier message.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a group name of at most %1 characters.</source>
        <translation>Saisissez un nom de groupe de %1 caractères au plus.</translation>
    </message>
</context>
<context>
    <name>CreationUiModes</name>
    <message>
        <location filename="../ui/framework/items/CreationUiModes.cpp" line="+64" />
        <source>New contact group</source>
        <translation>Nouveau groupe de contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New space</source>
        <translation>Nouvel espace</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New conversation</source>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invite to my room</source>
        <translation>Inviter dans ma salle</translation>
    </message>
</context>
<context>
    <name>EditableListItem</name>
    <message>
        <location filename="../ui/framework/items/EditableListItem.cpp" line="+23" />
        <source>Display name</source>
        <translation>Nom d'affichage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Work phone</source>
        <translation>Téléphone professionnel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Personal phone</source>
        <translation>Téléphone personnel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Postal code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Adresse de chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference phone</source>
        <translation>Téléphone de conférence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>ID de conférence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference PIN</source>
        <translation>Code PIN de conférence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name (phonetic)</source>
        <translation>Prénom (phonétique)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name (phonetic)</source>
        <translation>Nom (phonétique)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yahoo ID</source>
        <translation>ID Yahoo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group ID</source>
        <translation>ID de groupe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting email</source>
        <translation>E-mail de réunion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting user ID</source>
        <translation>ID utilisateur de réunion</translation>
    </message>
</context>
<context>
    <name>ErrorInfoModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/ErrorInfoModel.cpp" line="+196" />
        <source>Enter your password again under %1 &gt; Advanced.</source>
        <translation>Saisissez de nouveau votre mot de passe sous %1 &gt; Avancé.</translation>
    </message>
    <message>
        <location line="-10" />
        <source>Signing in again with your new details...</source>
        <translation>Nouvelle connexion avec vos nouvelles informations...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client is signing in with the details you entered.</source>
        <translation>Le client se connecte avec les informations que vous avez saisies.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Contact your service provider to renew your sign-in details.</source>
        <translation>Contactez votre fournisseur de services pour renouveler vos identifiants de connexion.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sign-in failed. %1</source>
        <translation>Échec de la connexion. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your sign-in details were not accepted. %1</source>
        <translation>Vos informations de connexion n'ont pas été acceptées. %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The service refused the stored sign-in details. %1</source>
        <translation>Le service a refusé les identifiants de connexion enregistrés. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service refused the stored sign-in details. %1 Open the settings now?</source>
        <translation>Le service a refusé les informations de connexion enregistrées. %1 Ouvrir les paramètres maintenant ?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Calls are not available right now.</source>
        <comment>banner line</comment>
        <translation>Les appels ne sont pas disponibles pour le moment.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the telephone service is down. The client keeps trying; calls work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>La connexion au service téléphonique est interrompue. Le client continue d'essayer ; les appels fonctionneront à nouveau dès que le service répondra.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Chat and presence are not available right now.</source>
        <comment>banner line</comment>
        <translation>Le chat et la présence ne sont pas disponibles pour le moment.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the messaging service is down. The client keeps trying; chat and presence work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>La connexion au service de messagerie est interrompue. Le client continue d'essayer ; le chat et la présence fonctionneront à nouveau dès que le service répondra.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your call forwarding settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Vos paramètres de renvoi d'appel sont inaccessibles.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call forwarding settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Les paramètres de renvoi d'appel de votre compte ne peuvent pas être lus ni modifiés pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your voice mail settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Vos paramètres de messagerie vocale sont inaccessibles.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The voice mail settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Les paramètres de messagerie vocale de votre compte ne peuvent pas être lus ni modifiés pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>There is a problem with your audio device.</source>
        <comment>banner line</comment>
        <translation>Un problème est survenu avec votre périphérique audio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check that your headset, microphone and speakers are connected and switched on.</source>
        <comment>banner details</comment>
        <translation>Vérifiez que votre casque, votre microphone et vos haut-parleurs sont connectés et allumés.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Your account lacks details. Enter them under %1.</source>
        <comment>banner line</comment>
        <translation>Des informations manquent dans votre compte. Saisissez-les sous %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Some services of your account, such as voice mail, need details that only you can enter. Enter them under %1 &gt; Advanced.</source>
        <comment>banner details</comment>
        <translation>Certains services de votre compte, comme la messagerie vocale, nécessitent des informations que vous seul pouvez saisir. Saisissez-les sous %1 &gt; Avancé.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your calls and messages are not encrypted.</source>
        <comment>banner line</comment>
        <translation>Vos appels et messages ne sont pas chiffrés.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider offers encryption but has not switched it on for your account. Others on the network may be able to listen in.</source>
        <comment>banner details</comment>
        <translation>Votre fournisseur de services propose le chiffrement, mais ne l'a pas activé pour votre compte. D'autres personnes sur le réseau pourraient écouter vos communications.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your network connection is poor.</source>
        <comment>banner line</comment>
        <translation>Votre connexion réseau est de mauvaise qualité.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls may break up or drop. Move closer to your wireless access point or use a wired connection.</source>
        <comment>banner details</comment>
        <translation>Les appels peuvent être hachés ou coupés. Rapprochez-vous de votre point d'accès sans fil ou utilisez une connexion filaire.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your contacts cannot be loaded right now.</source>
        <comment>banner line</comment>
        <translation>Vos contacts ne peuvent pas être chargés pour le moment.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contact list shows again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>La liste des contacts s'affichera à nouveau dès que le service répondra.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password has expired. Change it now.</source>
        <comment>banner line</comment>
        <translation>Votre mot de passe a expiré. Modifiez-le maintenant.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your password expires soon. Change it now.</source>
        <comment>banner line</comment>
        <translation>Votre mot de passe va bientôt expirer. Modifiez-le maintenant.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The update could not be prepared.</source>
        <comment>banner line</comment>
        <translation>La mise à jour n'a pas pu être préparée.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preparing the update failed. The client tries again later.</source>
        <comment>banner details</comment>
        <translation>La préparation de la mise à jour a échoué. Le client réessaiera plus tard.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is ready to install.</source>
        <comment>banner line</comment>
        <translation>Une mise à jour est prête à être installée.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The update is installed when you quit the client.</source>
        <comment>banner details</comment>
        <translation>La mise à jour sera installée lorsque vous quitterez le client.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your calls are forwarded.</source>
        <comment>banner line</comment>
        <translation>Vos appels sont renvoyés.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming calls are forwarded to another number. Switch call forwarding off?</source>
        <comment>banner details</comment>
        <translation>Les appels entrants sont renvoyés vers un autre numéro. Désactiver le renvoi d'appel ?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The add-in of your service provider is missing.</source>
        <comment>banner line</comment>
        <translation>Le complément de votre fournisseur de services est introuvable.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 cannot find the add-in your service provider set up for it. Ask your administrator to install it again.</source>
        <comment>banner details</comment>
        <translation>%1 ne trouve pas le complément que votre fournisseur de services a configuré pour l'application. Demandez à votre administrateur de le réinstaller.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your service provider has a message for you.</source>
        <translation>Votre fournisseur de services a un message pour vous.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your operating system is no longer supported.</source>
        <comment>banner line</comment>
        <translation>Votre système d'exploitation n'est plus pris en charge.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some features may stop working. The supported systems are listed at %1.</source>
        <comment>banner details</comment>
        <translation>Certaines fonctionnalités pourraient cesser de fonctionner. Les systèmes pris en charge sont indiqués sur %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Some of your messages could not be delivered.</source>
        <comment>banner line</comment>
        <translation>Certains de vos messages n'ont pas pu être remis.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages not delivered: %1</source>
        <comment>banner line</comment>
        <translation>Messages non remis : %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Sign in again to keep your services running.</source>
        <comment>banner line</comment>
        <translation>Reconnectez-vous pour que vos services continuent de fonctionner.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out and sign in with your details when it suits you.</source>
        <comment>banner details</comment>
        <translation>Votre fournisseur de services vous demande de vous reconnecter. Déconnectez-vous, puis connectez-vous avec vos identifiants quand cela vous convient.</translation>
    </message>
</context>
<context>
    <name>EulaWindow</name>
    <message>
        <location filename="../ui/windows/EulaWindow.cpp" line="+67" />
        <source>End-User Agreement</source>
        <translation>Contrat d'utilisateur final</translation>
    </message>
    <message>
        <location line="+15" />
        <source>This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing &lt;b&gt;I Agree&lt;/b&gt; you accept it. If you do not accept it, choose &lt;b&gt;Cancel&lt;/b&gt; and do not use the software.</source>
        <translation>Le présent contrat est conclu entre vous et l’éditeur de Lumeris. Il régit votre utilisation du client de bureau Lumeris («&#xa0;le logiciel&#xa0;»). En choisissant &lt;b&gt;J'accepte&lt;/b&gt;, vous l’acceptez. Si vous ne l’acceptez pas, choisissez &lt;b&gt;Annuler&lt;/b&gt; et n’utilisez pas le logiciel.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1. What you may do</source>
        <translation>1. Ce que vous pouvez faire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup.</source>
        <translation>Vous pouvez installer et utiliser le logiciel sur des ordinateurs dont vous êtes propriétaire ou que vous contrôlez, afin d’utiliser les services de communication que votre fournisseur de services met à votre disposition. Vous pouvez conserver des copies de sauvegarde.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2. What you may not do</source>
        <translation>2. Ce que vous ne pouvez pas faire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours.</source>
        <translation>Vous ne pouvez pas vendre, louer ni prêter le logiciel, en supprimer les mentions, ni l’utiliser pour enfreindre la loi, nuire à autrui ou accéder à des systèmes et à des comptes qui ne vous appartiennent pas.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3. Your service</source>
        <translation>3. Votre service</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider.</source>
        <translation>Les appels, les messages, la présence, les réunions et la messagerie vocale sont fournis par votre fournisseur de services selon ses propres conditions. La facturation, la disponibilité et l’assistance relatives au service relèvent de la relation entre vous et votre fournisseur de services.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>4. Emergency calls</source>
        <translation>4. Appels d’urgence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help.</source>
        <translation>Le logiciel ne remplace pas un téléphone ordinaire. Les appels d’urgence peuvent ne pas fonctionner, ou ne pas transmettre votre position, en cas de panne de votre réseau, de l’alimentation électrique ou du service. Prévoyez un autre moyen d’appeler à l’aide.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>5. Your data</source>
        <translation>5. Vos données</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms.</source>
        <translation>Le logiciel conserve vos paramètres et un journal de sa propre activité sur votre ordinateur. Le journal ne contient jamais votre mot de passe. Les données que votre fournisseur de services conserve sur votre utilisation du service sont régies par ses conditions de confidentialité.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>6. Updates</source>
        <translation>6. Mises à jour</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own.</source>
        <translation>Le logiciel peut proposer des mises à jour. Une mise à jour peut modifier ou supprimer des fonctionnalités. Le présent contrat s’applique également aux mises à jour, sauf si elles sont accompagnées de leurs propres conditions.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>7. No warranty</source>
        <translation>7. Absence de garantie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement.</source>
        <translation>Le logiciel est fourni «&#xa0;en l’état&#xa0;», sans aucune garantie, dans la mesure permise par la loi. L’éditeur ne saurait être tenu responsable des dommages indirects ou consécutifs résultant de son utilisation, dans la mesure permise par la loi. Aucune disposition du présent contrat ne limite les droits que vous confère la loi de votre pays et qui ne peuvent pas être limités par contrat.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>8. Ending the agreement</source>
        <translation>8. Fin du contrat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software.</source>
        <translation>Le présent contrat prend fin si vous ne le respectez pas. Vous pouvez y mettre fin à tout moment en supprimant le logiciel. Lorsqu’il prend fin, vous devez cesser d’utiliser le logiciel.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>If you have questions about this agreement, contact your service provider.</source>
        <translation>Pour toute question concernant le présent contrat, contactez votre fournisseur de services.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <location filename="../settings/content/GeneralSettingsContent.cpp" line="+117" />
        <source>At the desk</source>
        <translation>Au bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the move</source>
        <translation>En déplacement</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working from home</source>
        <translation>En télétravail</translation>
    </message>
    <message>
        <location line="+596" />
        <source>Opens a conversation with one click instead of two.</source>
        <translation>Ouvre une conversation d’un clic au lieu de deux.</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Sign in automatically</source>
        <translation>Se connecter automatiquement</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Lumeris when I log in to the computer</source>
        <translation>Démarrer Lumeris à l’ouverture de ma session sur l’ordinateur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What makes a good password?</source>
        <translation>Qu’est-ce qu’un bon mot de passe ?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Confirm the new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my password</source>
        <translation>Mémoriser mon mot de passe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save my sign-in details</source>
        <translation>Enregistrer mes informations de connexion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use work modes</source>
        <translation>Utiliser les modes de travail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Work mode</source>
        <translation>Mode de travail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before deleting a contact</source>
        <translation>Demander avant de supprimer un contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before clearing a chat history</source>
        <translation>Demander avant d'effacer l'historique de discussion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for a note when I change my presence</source>
        <translation>Demander une note quand je change ma présence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before leaving a call</source>
        <translation>Demander avant de quitter un appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before starting a call or taking up a waiting session</source>
        <translation>Demander avant de démarrer un appel ou d’accepter une session en attente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Play a sound for new conversations</source>
        <translation>Jouer un son pour les nouvelles conversations</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Show error and information banners at once</source>
        <translation>Afficher aussitôt les bandeaux d’erreur et d’information</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show tooltips</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open conversations with a single click</source>
        <translation>Ouvrir les conversations d’un seul clic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show favorites at the top</source>
        <translation>Afficher les favoris en haut</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Compact list rows</source>
        <translation>Lignes de liste compactes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check spelling as I type</source>
        <translation>Vérifier l’orthographe pendant la saisie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Capitalize the first word of a sentence</source>
        <translation>Mettre une majuscule au premier mot d’une phrase</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter a new password.</source>
        <translation>Saisissez un nouveau mot de passe.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The two new passwords differ.</source>
        <translation>Les deux nouveaux mots de passe sont différents.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>(error %1)</source>
        <translation>(erreur %1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The start with the computer could not be set up.</source>
        <translation>Le démarrage avec l’ordinateur n’a pas pu être configuré.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Setting up the start with the computer failed.</source>
        <translation>La configuration du démarrage avec l’ordinateur a échoué.</translation>
    </message>
</context>
<context>
    <name>IncomingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/IncomingCallsSettingsContent.cpp" line="+463" />
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reject calls from hidden numbers</source>
        <translation>Refuser les appels de numéros masqués</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call waiting</source>
        <translation>Signal d'appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call forwarding</source>
        <translation>Renvoi d'appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward all calls</source>
        <translation>Renvoyer tous les appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I am busy</source>
        <translation>Renvoyer les appels quand je suis occupé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls I do not answer</source>
        <translation>Renvoyer les appels sans réponse</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I cannot be reached</source>
        <translation>Renvoyer les appels quand je suis injoignable</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+97" />
        <source>Simultaneous ring</source>
        <translation>Sonnerie simultanée</translation>
    </message>
    <message>
        <location line="-95" />
        <source>Ring these numbers with my calls</source>
        <translation>Faire sonner ces numéros avec mes appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls also ring at up to ten further phones at the same time. The first phone to answer takes the call.</source>
        <translation>Vos appels sonnent aussi en même temps sur dix autres téléphones au plus. Le premier téléphone qui répond prend l'appel.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do not ring these numbers while I am in a call</source>
        <translation>Ne pas faire sonner ces numéros pendant que je suis en communication</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+90" />
        <source>Remote locations</source>
        <translation>Emplacements distants</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the locations that are on.</source>
        <translation>D'autres téléphones, comme un mobile ou un téléphone à domicile, que vos appels peuvent atteindre. Les appels atteignent les emplacements activés.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Let my calls reach my remote locations</source>
        <translation>Laisser mes appels atteindre mes emplacements distants</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remote office</source>
        <translation>Bureau distant</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.</source>
        <translation>Vos appels sonnent sur un autre téléphone, par exemple à domicile ou à l'hôtel, comme si vous étiez à votre bureau.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remote-office number</source>
        <translation>Numéro du bureau distant</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web page for incoming calls</source>
        <translation>Page web pour les appels entrants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Calls are not forwarded</source>
        <translation>Les appels ne sont pas renvoyés</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No further phone rings</source>
        <translation>Aucun autre téléphone ne sonne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No remote location is on</source>
        <translation>Aucun emplacement distant n'est activé</translation>
    </message>
    <message>
        <location line="+24" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Le fournisseur a refusé la modification (erreur %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Le fournisseur n'a pas répondu à temps. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>%1 is on, but no further number rings. Add a number.</source>
        <translation>%1 est activée, mais aucun autre numéro ne sonne. Ajoutez un numéro.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: none is on, so your calls reach no further phone.</source>
        <translation>%1 : aucun n'est activé, vos appels n'atteignent donc aucun autre téléphone.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter a web address that starts with http:// or https://.</source>
        <translation>Saisissez une adresse web commençant par http:// ou https://.</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../settings/content/PhoneNumberInput.cpp" line="+28" />
        <source>Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, at most %2 characters.</source>
        <translation>Saisissez un numéro de téléphone composé de chiffres et d'espaces, avec + uniquement au début : au moins %1 chiffres, au plus %2 caractères.</translation>
    </message>
</context>
<context>
    <name>LeftPaneButtonsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/LeftPaneButtonsModel.cpp" line="+253" />
        <source>Chats</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call history</source>
        <translation>Historique des appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial pad</source>
        <translation>Clavier numérique</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>LoginHandler</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="-238" />
        <source>Another account is still signed in.</source>
        <translation>Un autre compte est encore connecté.</translation>
    </message>
    <message>
        <location filename="../commscore/account/signin/LoginHandler.cpp" line="+230" />
        <location filename="../commscore/session/CoreSession.cpp" line="+7" />
        <source>The user name or password is incorrect.</source>
        <translation>Le nom d'utilisateur ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <location line="-180" />
        <source>Enter your user name.</source>
        <translation>Saisissez votre nom d'utilisateur.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter your password.</source>
        <translation>Saisissez votre mot de passe.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Sign-in was cancelled.</source>
        <translation>La connexion a été annulée.</translation>
    </message>
</context>
<context>
    <name>LoginWindowController</name>
    <message>
        <location filename="../app/login/LoginWindowController.cpp" line="+343" />
        <source>User name and password</source>
        <translation>Nom d'utilisateur et mot de passe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Access code</source>
        <translation>Code d'accès</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Smart card</source>
        <translation>Carte à puce</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Company single sign-on</source>
        <translation>Authentification unique de l'entreprise</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web sign-in</source>
        <translation>Connexion par le Web</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number and PIN</source>
        <translation>Numéro de téléphone et code PIN</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Guest access</source>
        <translation>Accès invité</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Standard sign-in</source>
        <translation>Connexion standard</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerQml.cpp" line="+333" />
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the phone</source>
        <translation>Au téléphone</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Be right back</source>
        <translation>De retour dans un instant</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>En présentation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a call</source>
        <translation>En communication</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a meeting</source>
        <translation>En réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presence unknown</source>
        <translation>Présence inconnue</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowController.cpp" line="+505" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerAlerts.cpp" line="+211" />
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="+183" />
        <source>Do you want to delete the selected entry?</source>
        <translation>Voulez-vous supprimer l'entrée sélectionnée&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Do you want to delete the %n selected entries?</source>
        <translation>
            <numerusform>Voulez-vous supprimer l'entrée sélectionnée (%n)&#xa0;?</numerusform>
            <numerusform>Voulez-vous supprimer les %n entrées sélectionnées&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47" />
        <source>Do you want to delete every call in your call history?</source>
        <translation>Voulez-vous supprimer tous les appels de votre historique des appels ?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you want to delete all your voice mails?</source>
        <translation>Voulez-vous supprimer tous vos messages vocaux ?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerSelection.cpp" line="+243" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>Asks before deleting one contact; %1 is its name</extracomment>
        <translation>Voulez-vous supprimer %1 de vos contacts&#xa0;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to delete the selected contacts?</source>
        <extracomment>Asks before deleting several selected contacts</extracomment>
        <translation>Voulez-vous supprimer les contacts sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="-36" />
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="-63" />
        <location line="+55" />
        <source>Do you want to call %1?</source>
        <extracomment>Asks before calling a number; %1 is the number
----------
Asks before calling a contact; %1 is the name</extracomment>
        <translation>Voulez-vous appeler %1&#xa0;?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerRoom.cpp" line="+123" />
        <source>A new guest link replaces the current one: guests with the old link, also those waiting in your room's lobby, can no longer join.</source>
        <translation>Un nouveau lien invité remplace le lien actuel&#xa0;: les invités disposant de l'ancien lien, y compris ceux qui patientent dans le hall d'attente de votre salle, ne peuvent plus rejoindre la réunion.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new guest link replaces the current one: guests with the old link can no longer join.</source>
        <translation>Un nouveau lien invité remplace le lien actuel&#xa0;: les invités disposant de l'ancien lien ne peuvent plus rejoindre la réunion.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <translation>Réinitialiser le lien invité</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reset Link</source>
        <translation>Réinitialiser le lien</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerPicture.cpp" line="+35" />
        <source>Change Picture</source>
        <translation>Modifier l'image</translation>
    </message>
    <message>
        <source>This conversation is no longer available.</source>
        <translation>Cette conversation n’est plus disponible.</translation>
    </message>
</context>
<context>
    <name>MediaSettingsContent</name>
    <message>
        <source>Choose a ring tone</source>
        <translation>Choisir une sonnerie</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Fichiers son (*.wav *.mp3 *.ogg)</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Périphérique d'entrée</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Niveau du microphone</translation>
    </message>
    <message>
        <source>Use these audio devices</source>
        <translation>Utiliser ces périphériques audio</translation>
    </message>
    <message>
        <source>Ring on</source>
        <translation>Sonner sur</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Use this camera</source>
        <translation>Utiliser cette caméra</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Test with a call to voice mail</source>
        <translation>Tester en appelant la messagerie vocale</translation>
    </message>
    <message>
        <source>The chosen sound file is gone; the default tone rings instead.</source>
        <translation>Le fichier son choisi a disparu ; la sonnerie par défaut le remplace.</translation>
    </message>
    <message>
        <source>Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.</source>
        <translation>Seul un fichier son (WAV, MP3 ou OGG) de 5 Mo au plus peut servir de sonnerie.</translation>
    </message>
    <message>
        <source>The sound file cannot be read, so nothing plays.</source>
        <translation>Le fichier son est illisible ; rien n'est joué.</translation>
    </message>
    <message>
        <source>Same as the call audio</source>
        <translation>Comme l'audio de l'appel</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>The chosen device is not present; the default is used until it is back.</source>
        <translation>Le périphérique choisi est absent ; celui par défaut sert jusqu'à son retour.</translation>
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
        <translation>Profil visible : %1</translation>
    </message>
</context>
<context>
    <name>MenuDefinitions</name>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+437" />
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contacts</source>
        <comment>menu title</comment>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;all</source>
        <comment>menu title</comment>
        <translation>A&amp;ppel</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ommunications</source>
        <comment>menu title</comment>
        <translation>C&amp;ommunications</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;View</source>
        <comment>menu title</comment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Meeting</source>
        <comment>menu title</comment>
        <translation>&amp;Réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Card</source>
        <comment>menu title</comment>
        <translation>&amp;Fiche du contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Groups</source>
        <comment>menu title</comment>
        <translation>&amp;Groupes de contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;As</source>
        <comment>menu title</comment>
        <translation>Appeler en &amp;tant que</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Voice Mail</source>
        <comment>menu title</comment>
        <translation>&amp;Messagerie vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;History</source>
        <comment>menu title</comment>
        <translation>&amp;Historique des appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hat History</source>
        <comment>menu title</comment>
        <translation>Historique des c&amp;hats</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice &amp;Mail History</source>
        <comment>menu title</comment>
        <translation>Historique de la messagerie &amp;vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>My &amp;Room</source>
        <comment>menu title</comment>
        <translation>Ma &amp;salle</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Sharing</source>
        <comment>menu title</comment>
        <translation>&amp;Partage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Transfer To</source>
        <comment>menu title</comment>
        <translation>&amp;Transférer à</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Conference With</source>
        <comment>menu title</comment>
        <translation>&amp;Conférence avec</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Recording</source>
        <comment>menu title</comment>
        <translation>&amp;Enregistrement des appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Ajouter au groupe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>&amp;Retirer du groupe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;With</source>
        <comment>menu title</comment>
        <translation>Appeler a&amp;vec</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sign In</source>
        <translation>&amp;Se connecter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Cancel Sign-In</source>
        <translation>&amp;Annuler la connexion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign &amp;Out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;Room</source>
        <translation>&amp;Ouvrir la salle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Controls</source>
        <translation>&amp;Commandes d'appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Up</source>
        <translation>&amp;Augmenter le volume</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Down</source>
        <translation>&amp;Baisser le volume</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;1</source>
        <translation>Option d'appel &amp;1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;2</source>
        <translation>Option d'appel &amp;2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;3</source>
        <translation>Option d'appel &amp;3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Call &amp;Feature</source>
        <translation>Démarrer la &amp;fonction d’appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close Tab</source>
        <translation>&amp;Fermer l’onglet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Next Tab</source>
        <translation>Onglet &amp;suivant</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Previous Tab</source>
        <translation>Onglet &amp;précédent</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on &amp;Top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;My Room</source>
        <translation>Ouvrir &amp;ma salle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Contacts</source>
        <translation>Afficher les &amp;contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Directory</source>
        <translation>Afficher l'&amp;annuaire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as &amp;Read</source>
        <translation>Tout marquer comme &amp;lu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial &amp;Pad</source>
        <translation>&amp;Clavier de numérotation</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Web Page &amp;%1</source>
        <translation>Page Web &amp;%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hub</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Busy Lamp Field</source>
        <translation>&amp;Voyants d'occupation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Call &amp;History</source>
        <translation>Afficher l'&amp;historique des appels</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;lear History</source>
        <translation>&amp;Effacer l'historique</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show C&amp;hat History</source>
        <translation>Afficher l'historique des c&amp;hats</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All Chats as &amp;Read</source>
        <translation>Marquer tous les chats comme &amp;lus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Voice Mails</source>
        <translation>Afficher les messages &amp;vocaux</translation>
    </message>
    <message>
        <location line="+8" />
        <source>New &amp;Contact</source>
        <translation>Nouveau c&amp;ontact</translation>
    </message>
    <message>
        <location line="-100" />
        <source>&amp;Own Contact</source>
        <comment>menu title</comment>
        <translation>Mon &amp;contact</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Change &amp;Location...</source>
        <translation>Modifier l'&amp;emplacement...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change &amp;Picture...</source>
        <translation>Modifier l'&amp;image...</translation>
    </message>
    <message>
        <location line="+34" />
        <source>New &amp;Group Chat</source>
        <translation>Nouvelle discussion de &amp;groupe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New &amp;Space</source>
        <translation>Nouvel &amp;espace</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New Contact Gro&amp;up</source>
        <translation>Nouveau gro&amp;upe de contacts</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Remove Contact</source>
        <translation>&amp;Retirer le contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Request a Call</source>
        <translation>&amp;Demander un appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Main Window</source>
        <translation>Afficher la fenêtre &amp;principale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dial Pad</source>
        <translation>&amp;Clavier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Window</source>
        <translation>Afficher dans une &amp;fenêtre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Tab</source>
        <translation>Afficher dans un &amp;onglet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hide Window</source>
        <translation>&amp;Masquer la fenêtre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Lock Conference</source>
        <translation>&amp;Verrouiller la conférence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Unlock Conference</source>
        <translation>&amp;Déverrouiller la conférence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter &amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit &amp;Full Screen</source>
        <translation>&amp;Quitter le plein écran</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Participants</source>
        <translation>Afficher les &amp;participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Participants</source>
        <translation>Masquer les &amp;participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dismiss All Participants</source>
        <translation>&amp;Renvoyer tous les participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Mute All Participants</source>
        <translation>Couper le &amp;micro de tous les participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>U&amp;nmute All Participants</source>
        <translation>Réta&amp;blir le micro de tous les participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Meeting Window</source>
        <translation>Afficher la fenêtre de &amp;réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Start Sharing</source>
        <translation>&amp;Démarrer le partage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Suspendre le partage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Resume Sharing</source>
        <translation>&amp;Reprendre le partage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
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
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location line="+2" />
        <source>S&amp;top Sharing</source>
        <translation>&amp;Arrêter le partage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the &amp;Application While Sharing</source>
        <translation>Afficher l'&amp;application pendant le partage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Allow Participants to Share</source>
        <translation>&amp;Autoriser les participants à partager</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy Attendees</source>
        <translation>&amp;Copier les participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Video Preview</source>
        <translation>Afficher l'aperçu &amp;vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Video Preview</source>
        <translation>Masquer l'aperçu &amp;vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;End Meeting</source>
        <translation>&amp;Terminer la réunion</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-34" />
        <source>Stop Call &amp;Feature</source>
        <translation>Arrêter la &amp;fonction d’appel</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>A&amp;dd to Contacts</source>
        <translation>&amp;Ajouter aux contacts</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>Stop Participant's Shar&amp;e</source>
        <translation>Arrêter le partag&amp;e du participant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Contact</source>
        <translation>&amp;Enregistrer le contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel &amp;Editing</source>
        <translation>&amp;Annuler la modification</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from Directory</source>
        <translation>&amp;Importer depuis l'annuaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Mute</source>
        <translation>&amp;Couper le micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Unmute</source>
        <translation>&amp;Rétablir le micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send &amp;Message</source>
        <translation>Envoyer un &amp;message</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Dismiss</source>
        <translation>&amp;Exclure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make &amp;Presenter</source>
        <translation>Nommer &amp;présentateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Revoke Presenter</source>
        <translation>&amp;Retirer le rôle de présentateur</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Audio Call</source>
        <translation>Appel &amp;audio</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/MessageBoxDialog.cpp" line="+149" />
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore De&amp;faults</source>
        <translation>Restaurer les valeurs par &amp;défaut</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save A&amp;ll</source>
        <translation>Enregistrer &amp;tout</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tout</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location line="+1" />
        <source>N&amp;o to All</source>
        <translation>N&amp;on pour tout</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;bort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Do not show this message again</source>
        <translation>&amp;Ne plus afficher ce message</translation>
    </message>
</context>
<context>
    <name>NativeMenuBuilder</name>
    <message>
        <location filename="../menus/builder/NativeMenuBuilder.cpp" line="+238" />
        <source>number</source>
        <extracomment>Fills a number's label: &quot;Work %1&quot; reads &quot;Work phone&quot;.</extracomment>
        <translation>numéro</translation>
    </message>
    <message>
        <location line="+0" />
        <source>phone</source>
        <translation>téléphone</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Work %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 professionnel</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mobile %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 mobile</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Home %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 personnel</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Extension %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 de poste</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pager %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 du bipeur</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Other %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Autre %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>: </source>
        <extracomment>Between a number's label and the number, as in &quot;Work phone: +1 555 0101&quot;.</extracomment>
        <translation> : </translation>
    </message>
    <message>
        <location line="+125" />
        <source>Copy to %1</source>
        <comment>contact group</comment>
        <translation>Copier dans %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Copy to Group</source>
        <comment>contact group</comment>
        <translation>Copier dans le groupe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move to %1</source>
        <comment>contact group</comment>
        <translation>Déplacer dans %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move to Group</source>
        <comment>contact group</comment>
        <translation>Déplacer dans le groupe</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Move Group to Top</source>
        <comment>contact group</comment>
        <translation>Placer le groupe en tête</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group Up</source>
        <comment>contact group</comment>
        <translation>Monter le groupe</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move Group Down</source>
        <comment>contact group</comment>
        <translation>Descendre le groupe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group to Bottom</source>
        <comment>contact group</comment>
        <translation>Placer le groupe en dernier</translation>
    </message>
    <message>
        <location line="+63" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+16" />
        <source>Send Message</source>
        <translation>Envoyer un message</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+13" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+2" />
        <location line="+3" />
        <source>Show Call</source>
        <translation>Afficher l'appel</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Add Call</source>
        <translation>Ajouter un appel</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-2" />
        <source>Call from This Computer</source>
        <translation>Appeler depuis cet ordinateur</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+6" />
        <source>Show Desk Phone Call</source>
        <translation>Afficher l'appel du téléphone de bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+3" />
        <source>Call from Desk Phone</source>
        <translation>Appeler depuis le téléphone de bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-1" />
        <source>Add Desk Phone Call</source>
        <translation>Ajouter un appel du téléphone de bureau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from My Desk Phone</source>
        <translation>Appeler depuis mon téléphone de bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-5" />
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Shared Screen</source>
        <translation>Afficher l'écran partagé</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Share Screen</source>
        <translation>Partager l'écran</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+9" />
        <source>Presence Shown: %1</source>
        <extracomment>%1 is the shared &quot;Yes&quot;.</extracomment>
        <translation>Présence visible : %1</translation>
    </message>
</context>
<context>
    <name>NoticeBoxes</name>
    <message>
        <location filename="../menus/context/NoticeBoxes.cpp" line="+15" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is full</comment>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is full. Delete messages to make room for new ones.</source>
        <translation>Votre boîte vocale est pleine. Supprimez des messages pour libérer de l'espace pour les nouveaux.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is almost full</comment>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is almost full.</source>
        <translation>Votre boîte vocale est presque pleine.</translation>
    </message>
</context>
<context>
    <name>OutgoingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/OutgoingCallsSettingsContent.cpp" line="+309" />
        <source>Stop using it for calls</source>
        <translation>Ne plus l'utiliser pour les appels</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Use it for calls</source>
        <translation>L'utiliser pour les appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call me back when a busy number is free</source>
        <translation>Me rappeler quand un numéro occupé se libère</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call a selected number with a hot key</source>
        <translation>Appeler un numéro sélectionné avec un raccourci clavier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select a phone number in any application and press the hot key to call it.</source>
        <translation>Sélectionnez un numéro de téléphone dans n'importe quelle application et appuyez sur le raccourci pour l'appeler.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hot key</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another application uses this hot key.</source>
        <translation>Une autre application utilise ce raccourci.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide my number</source>
        <translation>Masquer mon numéro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is the default application for calls on this computer.</source>
        <translation>%1 est l'application par défaut pour les appels sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not the default application for calls on this computer.</source>
        <translation>%1 n'est pas l'application par défaut pour les appels sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Confirm numbers from other applications</source>
        <translation>Confirmer les numéros provenant d'autres applications</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call started from a link or another application waits until you confirm its number.</source>
        <translation>Un appel lancé depuis un lien ou une autre application attend que vous confirmiez le numéro.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Le fournisseur a refusé la modification (erreur %2).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Le fournisseur n'a pas répondu à temps. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The outgoing call settings could not be changed.</source>
        <translation>Les paramètres des appels sortants n'ont pas pu être modifiés.</translation>
    </message>
</context>
<context>
    <name>OwnPictureChanger</name>
    <message>
        <location filename="../ui/mainwindow/presence/OwnPictureChanger.cpp" line="+66" />
        <source>Change Picture</source>
        <translation>Modifier l'image</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+60" />
        <source>The picture file cannot be found.</source>
        <translation>Le fichier image est introuvable.</translation>
    </message>
    <message>
        <location line="-57" />
        <source>Only a picture file can be chosen, not a folder or a link.</source>
        <translation>Seul un fichier image peut être choisi, pas un dossier ni un lien.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+15" />
        <source>The picture file is empty.</source>
        <translation>Le fichier image est vide.</translation>
    </message>
    <message>
        <location line="-13" />
        <location line="+15" />
        <source>The picture file is larger than %1 MB.</source>
        <translation>Le fichier image dépasse %1 Mo.</translation>
    </message>
    <message>
        <location line="-5" />
        <source>The picture file cannot be read.</source>
        <translation>Le fichier image ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).</source>
        <translation>Le fichier n'est pas une image dans un format pris en charge (PNG, JPEG, BMP ou GIF).</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>The picture is larger than %1 × %1 pixels.</source>
        <translation>L'image dépasse %1 × %1 pixels.</translation>
    </message>
    <message>
        <location line="-2" />
        <source>The picture file is damaged and cannot be read.</source>
        <translation>Le fichier image est endommagé et ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>The picture cannot be changed now.</source>
        <translation>L'image ne peut pas être modifiée pour le moment.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The picture could not be saved.</source>
        <translation>L'image n'a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PasswordChangeDialog.cpp" line="+151" />
        <source>&amp;Current password:</source>
        <translation>Mot de passe &amp;actuel :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;New password:</source>
        <translation>&amp;Nouveau mot de passe :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;onfirm new password:</source>
        <translation>C&amp;onfirmer le nouveau mot de passe :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remember my password</source>
        <translation>Mémoriser mon mot de passe</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+112" />
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <location line="-98" />
        <source>Password Not Changed</source>
        <translation>Mot de passe non modifié</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Enter your current password, then your new password twice.</source>
        <translation>Saisissez votre mot de passe actuel, puis deux fois votre nouveau mot de passe.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Changing your password...</source>
        <translation>Modification de votre mot de passe...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password could not be changed. Try again later.</source>
        <translation>Votre mot de passe n'a pas pu être modifié. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Your password must be changed before you can go on using your account.</source>
        <translation>Vous devez modifier votre mot de passe avant de pouvoir continuer à utiliser votre compte.</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Enter a new password.</source>
        <translation>Saisissez un nouveau mot de passe.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new passwords do not match.</source>
        <translation>Les nouveaux mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error code:</source>
        <translation>Code d'erreur :</translation>
    </message>
</context>
<context>
    <name>PendingSettingsContent</name>
    <message>
        <location filename="../settings/content/PendingSettingsContent.cpp" line="+17" />
        <source>The settings of this page come with a later version of the client.</source>
        <translation>Les paramètres de cette page arriveront avec une version ultérieure du client.</translation>
    </message>
</context>
<context>
    <name>PresenceHelper</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceHelper.cpp" line="+263" />
        <location line="+462" />
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <location line="-462" />
        <location line="+328" />
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+41" />
        <source>Presence settings...</source>
        <translation>Paramètres de présence...</translation>
    </message>
    <message>
        <location line="-39" />
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced presence</source>
        <translation>Présence avancée</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Custom states</source>
        <translation>États personnalisés</translation>
    </message>
    <message>
        <location line="+314" />
        <source>Your presence is set automatically again.</source>
        <translation>Votre présence est de nouveau définie automatiquement.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your presence cannot be set automatically at the moment.</source>
        <translation>Votre présence ne peut pas être définie automatiquement pour le moment.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive (set by you)</source>
        <translation>Inactif (défini par vous)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+102" />
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away (set by you)</source>
        <translation>Absent (défini par vous)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-4" />
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+99" />
        <source>On a call</source>
        <translation>En communication</translation>
    </message>
    <message>
        <location line="-96" />
        <source>Available (set by you)</source>
        <translation>Disponible (défini par vous)</translation>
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
        <translation>De retour dans un instant</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy (set by you)</source>
        <translation>Occupé (défini par vous)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+4" />
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>En présentation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away from the office</source>
        <translation>Hors du bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Focusing</source>
        <translation>Concentré</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On a video call</source>
        <translation>En appel vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out to lunch</source>
        <translation>Parti déjeuner</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On vacation</source>
        <translation>En vacances</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working remotely</source>
        <translation>En télétravail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stepped out</source>
        <translation>Sorti un moment</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+65" />
        <source>In a meeting</source>
        <translation>En réunion</translation>
    </message>
    <message>
        <location line="-63" />
        <source>Commuting</source>
        <translation>En déplacement</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Out for the day</source>
        <translation>Parti pour la journée</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Turn off do not disturb</source>
        <translation>Désactiver Ne pas déranger</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For %1 minutes</source>
        <translation>Pendant %1 minutes</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>For %n hour(s)</source>
        <translation>
            <numerusform>Pendant %n heure</numerusform>
            <numerusform>Pendant %n heures</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21" />
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sharing the screen</source>
        <translation>Partage d'écran en cours</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 until %2</source>
        <translation>%1 jusqu'à %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Active %1 minutes ago</source>
        <translation>Actif il y a %1 minutes</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Active %n hour(s) ago</source>
        <translation>
            <numerusform>Actif il y a %n heure</numerusform>
            <numerusform>Actif il y a %n heures</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last active %1</source>
        <translation>Dernière activité : %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>tomorrow at %1</source>
        <translation>demain à %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>PresenceNoteDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+93" />
        <source>Where are you working from?</source>
        <translation>D'où travaillez-vous ?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your location goes out with your presence. Choose the detected location or describe where you are.</source>
        <translation>Votre emplacement est transmis avec votre présence. Choisissez l'emplacement détecté ou décrivez où vous vous trouvez.</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="+164" />
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Detected location</source>
        <translation>Emplacement détecté</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Somewhere else:</source>
        <translation>Ailleurs :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ask me again next time</source>
        <translation>Me redemander la prochaine fois</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Describe your location</source>
        <translation>Décrivez votre emplacement</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="-13" />
        <source>No time zone</source>
        <translation>Aucun fuseau horaire</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Time zones:</source>
        <translation>Fuseaux horaires :</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Last used</source>
        <translation>Dernier utilisé</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Shown to others: %1 %2</source>
        <translation>Visible par les autres : %1 %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Detected location: %1 %2</source>
        <translation>Emplacement détecté : %1 %2</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Detected location: not known</source>
        <extracomment>The detected-location choice when nothing was detected</extracomment>
        <translation>Emplacement détecté : inconnu</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No location is shown</source>
        <translation>Aucun emplacement n'est affiché</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceRequestDialog.cpp" line="+64" />
        <source>Presence requests</source>
        <translation>Demandes de présence</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <location filename="../app/start/ProcessEntry.cpp" line="+113" />
        <source>The provider settings cannot be used, so the client cannot start.
%1</source>
        <translation>Les paramètres du fournisseur ne peuvent pas être utilisés ; le client ne peut donc pas démarrer.
%1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The provider settings name application mode %1, which this client does not know, so it cannot start.</source>
        <translation>Les paramètres du fournisseur indiquent le mode d'application %1, que ce client ne connaît pas ; il ne peut donc pas démarrer.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Lumeris is already running, but it did not take this command line.</source>
        <translation>Lumeris est déjà en cours d'exécution, mais n'a pas accepté cette ligne de commande.</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptDialog.cpp" line="+33" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PromptForm</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptForm.cpp" line="+70" />
        <source>&amp;User name:</source>
        <translation>Nom d'&amp;utilisateur :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/framework/window/SharedHelpers.cpp" line="+101" />
        <source>Calling service</source>
        <translation>Service d'appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messaging service</source>
        <translation>Service de messagerie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory service</source>
        <translation>Service d'annuaire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting service</source>
        <translation>Service de réunion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Other service</source>
        <translation>Autre service</translation>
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
        <translation>Ce message a été supprimé.</translation>
    </message>
</context>
<context>
    <name>QmlHelper</name>
    <message>
        <location filename="../ui/framework/window/QmlHelper.cpp" line="+100" />
        <source>Work</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Poste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other</source>
        <translation>Autre</translation>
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
        <translation>jusqu'à %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other contacts</source>
        <translation>Autres contacts</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Moderators</source>
        <translation>Modérateurs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Missed call</source>
        <translation>Appel manqué</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Voicemail</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail, %1</source>
        <extracomment>A voice mail's length, as in &quot;Voicemail, 0:38&quot;.</extracomment>
        <translation>Message vocal, %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing call</source>
        <translation>Appel sortant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined call</source>
        <translation>Appel refusé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answered on another device</source>
        <translation>Répondu sur un autre appareil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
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
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number withheld</source>
        <translation>Numéro masqué</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Open the hub</source>
        <translation>Ouvrir le hub</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The hub is not available</source>
        <translation>Le hub n'est pas disponible</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Smile</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laugh</source>
        <translation>Rire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wink</source>
        <translation>Clin d'œil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cry</source>
        <translation>Pleurer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry</source>
        <translation>En colère</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Surprised</source>
        <translation>Surpris</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tongue out</source>
        <translation>Tirer la langue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kiss</source>
        <translation>Bisou</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confused</source>
        <translation>Perplexe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Embarrassed</source>
        <translation>Gêné</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleepy</source>
        <translation>Endormi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sick</source>
        <translation>Malade</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angel</source>
        <translation>Ange</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devil</source>
        <translation>Diable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Broken heart</source>
        <translation>Cœur brisé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Pouce levé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Pouce baissé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clap</source>
        <translation>Applaudir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party</source>
        <translation>Fête</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beer</source>
        <translation>Bière</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cake</source>
        <translation>Gâteau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gift</source>
        <translation>Cadeau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flower</source>
        <translation>Fleur</translation>
    </message>
    <message>
        <location line="+81" />
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <location line="+66" />
        <source>This feature is not supported in this version.</source>
        <translation>Cette fonctionnalité n'est pas prise en charge dans cette version.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>No messages yet</source>
        <translation>Aucun message pour l'instant</translation>
    </message>
</context>
<context>
    <name>RequestedWindows</name>
    <message>
        <location filename="../app/wiring/RequestedWindows.cpp" line="+92" />
        <source>%1 cannot reach your service at the moment. Calls, chat and presence may not work until the connection returns.</source>
        <translation>%1 ne peut pas joindre votre service pour le moment. Les appels, la messagerie instantanée et la présence risquent de ne pas fonctionner jusqu'au rétablissement de la connexion.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your service is not available at the moment. Calls, chat and presence may not work until it returns.</source>
        <comment>status notice without the application name</comment>
        <translation>Votre service n'est pas disponible pour le moment. Les appels, la messagerie instantanée et la présence risquent de ne pas fonctionner jusqu'à son rétablissement.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Service status</source>
        <translation>État du service</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Command finished</source>
        <comment>title of the command notice</comment>
        <translation>Commande terminée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command you started has finished.</source>
        <translation>La commande que vous avez lancée est terminée.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ResultDialog.cpp" line="+64" />
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Password required</source>
        <translation>Mot de passe requis</translation>
    </message>
</context>
<context>
    <name>ResultDialogTexts</name>
    <message>
        <location line="+15" />
        <source>The server needs your password to go on.</source>
        <comment>password result</comment>
        <translation>Le serveur a besoin de votre mot de passe pour continuer.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The password was not accepted. Enter it again.</source>
        <comment>password result</comment>
        <translation>Le mot de passe n'a pas été accepté. Saisissez-le de nouveau.</translation>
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
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind10</name>
    <message>
        <location filename="../models/search/SearchGroupKind10.cpp" line="+24" />
        <source>Other contacts</source>
        <translation>Autres contacts</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind6</name>
    <message>
        <location filename="../models/search/SearchGroupKind6.cpp" line="+24" />
        <source>Address book</source>
        <translation>Carnet d'adresses</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind7</name>
    <message>
        <location filename="../models/search/SearchGroupKind7.cpp" line="+24" />
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind9</name>
    <message>
        <location filename="../models/search/SearchGroupKind9.cpp" line="+30" />
        <source>Messages in spaces</source>
        <translation>Messages dans les espaces</translation>
    </message>
</context>
<context>
    <name>SearchGroupKinds11to13</name>
    <message>
        <location filename="../models/search/SearchGroupKinds11to13.cpp" line="+26" />
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>SearchManager</name>
    <message>
        <location filename="../models/search/SearchManager.cpp" line="+141" />
        <source>Recent searches</source>
        <extracomment>The header of the list of the last searches</extracomment>
        <translation>Recherches récentes</translation>
    </message>
    <message>
        <location line="+173" />
        <source>Calls</source>
        <extracomment>The header of the calls found in the history</extracomment>
        <translation>Appels</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voicemails</source>
        <extracomment>The header of the voice mails found in the history</extracomment>
        <translation>Messages vocaux</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <location filename="../models/search/SearchPage.cpp" line="+183" />
        <source>All</source>
        <extracomment>A page of search results: everything found, in groups</extracomment>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Messages</source>
        <extracomment>A page of search results: the chat messages found</extracomment>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Spaces</source>
        <extracomment>A page of search results: the spaces found</extracomment>
        <translation>Espaces</translation>
    </message>
    <message>
        <location line="+3" />
        <source>People</source>
        <extracomment>A page of search results: the people found</extracomment>
        <translation>Personnes</translation>
    </message>
    <message>
        <location line="+3" />
        <source>History</source>
        <extracomment>A page of search results: the call and chat history found</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Files</source>
        <extracomment>A page of search results: the files found</extracomment>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>ServicesSettingsContent</name>
    <message>
        <location filename="../settings/content/ServicesSettingsContent.cpp" line="+131" />
        <source>Show %1 in the main window</source>
        <translation>Afficher %1 dans la fenêtre principale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 gathers your calls, messages and meetings in one view.</source>
        <translation>%1 réunit vos appels, messages et réunions dans une seule vue.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the busy lamp field window</source>
        <translation>Afficher la fenêtre de supervision des lignes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert me when a monitored line rings</source>
        <translation>M'avertir quand une ligne supervisée sonne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a tone</source>
        <translation>Avertir par une tonalité</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a notification</source>
        <translation>Avertir par une notification</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only while I am available</source>
        <translation>Seulement quand je suis disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pick up monitored calls with one click</source>
        <translation>Intercepter les appels supervisés en un clic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert tone</source>
        <translation>Tonalité d'alerte</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward my calls by availability</source>
        <translation>Renvoyer mes appels selon ma disponibilité</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>État de l'agent</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You are not a member of any call queue.</source>
        <translation>Vous n'êtes membre d'aucune file d'attente.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with this computer</source>
        <translation>Gérer les appels avec cet ordinateur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with my desk phone</source>
        <translation>Gérer les appels avec mon téléphone de bureau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Desk phone number</source>
        <translation>Numéro du téléphone de bureau</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Do not forward</source>
        <translation>Ne pas renvoyer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to voice mail</source>
        <translation>Renvoyer vers la messagerie vocale</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The agent state could not be changed. Try again later.</source>
        <comment>services page error</comment>
        <translation>L'état de l'agent n'a pas pu être modifié. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call-control mode cannot be changed during a call.</source>
        <comment>services page error</comment>
        <translation>Le mode de gestion des appels ne peut pas être modifié pendant un appel.</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesAgentState.cpp" line="-35" />
        <source>Joined</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not joined</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unavailable</source>
        <comment>agent state</comment>
        <translation>Indisponible</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Signed in</source>
        <comment>agent state</comment>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed in to your call queues; their calls do not reach you yet.</source>
        <translation>Vous êtes connecté à vos files d'appels ; leurs appels ne vous parviennent pas encore.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Calls from your call queues reach you.</source>
        <translation>Les appels de vos files vous parviennent.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calls from your call queues do not reach you.</source>
        <translation>Les appels de vos files ne vous parviennent pas.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wrap-up</source>
        <comment>agent state</comment>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You finish your last call's work; the next call waits until you are done.</source>
        <translation>Vous terminez le travail de votre dernier appel ; l'appel suivant attend que vous ayez fini.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Signed out</source>
        <comment>agent state</comment>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed out of your call queues.</source>
        <translation>Vous êtes déconnecté de vos files d'appels.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not taking queue calls</source>
        <translation>Aucun appel de file</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: %2</source>
        <comment>agent state with a reason</comment>
        <extracomment>An agent state with its reason: the state, then the reason's name.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesBusyLampField.cpp" line="+194" />
        <source>Choose an alert tone</source>
        <translation>Choisir une tonalité d'alerte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Fichiers audio (*.wav *.mp3 *.ogg)</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../ui/windows/SessionDebugWindow.cpp" line="+9" />
        <source>Session Debug</source>
        <translation>Débogage des sessions</translation>
    </message>
</context>
<context>
    <name>SettingsItemGallery</name>
    <message>
        <location filename="../ui/windows/SettingsItemGallery.cpp" line="+199" />
        <source>Choose a ring tone</source>
        <translation>Choisir une sonnerie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Fichiers audio (*.wav *.mp3)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Send unanswered calls to voicemail</source>
        <translation>Envoyer les appels sans réponse vers la messagerie vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tell me about new voice messages</source>
        <translation>Me signaler les nouveaux messages vocaux</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my sign-in</source>
        <translation>Mémoriser ma connexion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away message</source>
        <translation>Message d’absence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number to call back</source>
        <translation>Numéro de rappel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of rings</source>
        <translation>Nombre de sonneries</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When I am busy</source>
        <translation>Quand je suis occupé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send the call to voicemail</source>
        <translation>Envoyer l’appel vers la messagerie vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward the call to my number</source>
        <translation>Transférer l’appel vers mon numéro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Let it ring</source>
        <translation>Laisser sonner</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ring tone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the call services hub</source>
        <translation>Ouvrir le centre des services d’appel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Microphone level</source>
        <translation>Niveau du micro</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This entry is not valid.</source>
        <translation>Cette saisie n’est pas valide.</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High</source>
        <translation>Haute</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settings/model/SettingsPage.cpp" line="+299" />
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio and Video</source>
        <translation>Audio et vidéo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Calls</source>
        <translation>Appels entrants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Calls</source>
        <translation>Appels sortants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <location filename="../settings/model/SettingsSection.cpp" line="+58" />
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start and sign-in</source>
        <translation>Démarrage et connexion</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application mode</source>
        <translation>Mode de l’application</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio devices</source>
        <translation>Périphériques audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Default call application</source>
        <translation>Application d’appel par défaut</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy lamp field</source>
        <translation>Tableau des lignes occupées</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forwarding by presence</source>
        <translation>Transfert selon la présence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>État de l’agent</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call control</source>
        <translation>Contrôle des appels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension options</source>
        <translation>Options des extensions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More extensions</source>
        <translation>Plus d’extensions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installed extensions</source>
        <translation>Extensions installées</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More settings</source>
        <translation>Plus de paramètres</translation>
    </message>
</context>
<context>
    <name>ShareControlPanelWindow</name>
    <message>
        <location filename="../ui/sessions/manager/ShareControlPanelWindow.cpp" line="+45" />
        <source>Sharing controls</source>
        <translation>Commandes de partage</translation>
    </message>
</context>
<context>
    <name>ShareSelectorWindow</name>
    <message>
        <location filename="../ui/windows/ShareSelectorWindow.cpp" line="+31" />
        <source>Choose what to share</source>
        <translation>Choisir le contenu à partager</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <location filename="../ui/framework/text/SharedTextFunctions.cpp" line="+13" />
        <location filename="../settings/model/SettingsSection.cpp" line="-22" />
        <source>Hub</source>
        <comment>Name of the view that gathers calls, messages and meetings</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <comment>Name of the start view</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not available</source>
        <comment>Menu entry shown in place of a command that cannot be used</comment>
        <translation>Non disponible</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Call Services</source>
        <translation>Services d'appel</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The network is not available.</source>
        <comment>Error message shown to the user</comment>
        <translation>Le réseau n'est pas disponible.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The user name or password is not correct.</source>
        <comment>Error message shown to the user</comment>
        <translation>Le nom d'utilisateur ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The server ended the session.</source>
        <comment>Error message after the provider closed the connection</comment>
        <translation>Le serveur a mis fin à la session.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file is too large to send.</source>
        <comment>Error message shown to the user</comment>
        <translation>Le fichier est trop volumineux pour être envoyé.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The contact could not be found.</source>
        <comment>Error message shown to the user</comment>
        <translation>Le contact est introuvable.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The meeting has already ended.</source>
        <comment>Error message shown to the user</comment>
        <translation>La réunion est déjà terminée.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The operation could not be completed.</source>
        <comment>Error message shown to the user</comment>
        <translation>L'opération n'a pas pu aboutir.</translation>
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
        <translation>Hors plage</translation>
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
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>The session is in use elsewhere (error %1).</source>
        <comment>Session information</comment>
        <translation>La session est utilisée ailleurs (erreur %1).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session failed (error %1).</source>
        <comment>Session information</comment>
        <translation>La session a échoué (erreur %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 waiting</source>
        <comment>Session information</comment>
        <translation>%1 en attente</translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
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
        <source>Low</source>
        <comment>video quality</comment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>video quality</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <comment>video quality</comment>
        <translation>Haute</translation>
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
        <translation>Choisir</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Show this list again</source>
        <translation>Afficher à nouveau cette liste</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StandardApplication</name>
    <message>
        <location filename="../app/start/StandardApplication.cpp" line="+171" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The login window could not be opened. Start the client again; if this happens again, reinstall it.</source>
        <translation>La fenêtre de connexion n'a pas pu s'ouvrir. Redémarrez le client ; si le problème persiste, réinstallez-le.</translation>
    </message>
    <message>
        <location line="+441" />
        <source>A call is still in progress. Exiting ends it. Do you want to exit?</source>
        <translation>Un appel est toujours en cours. Quitter y mettra fin. Voulez-vous quitter ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A call is still in progress. Signing out ends it. Do you want to sign out?</source>
        <translation>Un appel est toujours en cours. La déconnexion y mettra fin. Voulez-vous vous déconnecter ?</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+181" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-170" />
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Usage Policy</source>
        <translation>Politique d'utilisation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to accept its usage policy before you use the service.</source>
        <translation>Votre fournisseur de services vous demande d'accepter sa politique d'utilisation avant d'utiliser le service.</translation>
    </message>
    <message>
        <location line="+85" />
        <source>Sign In Again</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out now and sign in with your current password.</source>
        <translation>Votre fournisseur de services vous demande de vous reconnecter. Déconnectez-vous maintenant, puis reconnectez-vous avec votre mot de passe actuel.</translation>
    </message>
</context>
<context>
    <name>TextFieldActionsHandler</name>
    <message>
        <location filename="../ui/framework/text/TextFieldActionsHandler.cpp" line="+186" />
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TextSelectionRange</name>
    <message>
        <location filename="../ui/framework/text/TextSelectionRange.cpp" line="+39" />
        <location line="+6" />
        <source>%1: %2</source>
        <extracomment>A copied chat message: %1 is the sender, %2 the message text.</extracomment>
        <translation>%1 : %2</translation>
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
        <translation>[%1] %2 : %3</translation>
    </message>
</context>
<context>
    <name>TimelineTabsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/TimelineTabsModel.cpp" line="+96" />
        <source>Recent calls</source>
        <translation>Appels récents</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice messages</source>
        <translation>Messages vocaux</translation>
    </message>
</context>
<context>
    <name>ToneList</name>
    <message>
        <location filename="../settings/content/ToneList.cpp" line="+76" />
        <source>Choose a file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Default tone</source>
        <translation>Tonalité par défaut</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No tone</source>
        <translation>Aucune tonalité</translation>
    </message>
</context>
<context>
    <name>TwoChoiceMenu</name>
    <message>
        <location filename="../menus/actions/TwoChoiceMenu.cpp" line="+104" />
        <source>Audio Device</source>
        <extracomment>The submenu that chooses where the call audio goes.</extracomment>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Audio Device</source>
        <translation>Périphérique &amp;audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headset</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Casque</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Speakers</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Haut-parleurs</translation>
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
        <translation>Veuillez confirmer</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the default program for calls from other programs</source>
        <extracomment>Second part of the start-up questions: what the program would become</extracomment>
        <translation>le programme par défaut pour les appels provenant d'autres programmes</translation>
    </message>
    <message>
        <location line="+205" />
        <source>The session was moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>La session a été déplacée vers cet appareil.</translation>
    </message>
    <message numerus="yes">
        <location line="-3" />
        <source>%n session(s) were moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>%n session a été déplacée vers cet appareil.</numerusform>
            <numerusform>%n sessions ont été déplacées vers cet appareil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n session(s) could not be moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>%n session n’a pas pu être déplacée vers cet appareil.</numerusform>
            <numerusform>%n sessions n’ont pas pu être déplacées vers cet appareil.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sessions moved</source>
        <extracomment>Title of the notice about sessions moved between devices</extracomment>
        <translation>Sessions déplacées</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Do you want to continue with %1?</source>
        <extracomment>Asks before an operation on an account; %1 is the account's name</extracomment>
        <translation>Voulez-vous continuer avec %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue</source>
        <extracomment>Button that goes on with the operation on an account</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <extracomment>Button that leaves an account as it is</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Do you want %1 to become %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Voulez-vous que %1 devienne %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default program</source>
        <extracomment>Title of the first start-up question</extracomment>
        <translation>Programme par défaut</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Should %1 be %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>%1 doit-il être %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default calling program</source>
        <extracomment>Title of the second start-up question</extracomment>
        <translation>Programme d'appel par défaut</translation>
    </message>
    <message>
        <location line="+208" />
        <source>Do you want to delete %1?</source>
        <extracomment>Asks before a contact is deleted; %1 is the contact's name</extracomment>
        <translation>Voulez-vous supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Several entries selected</source>
        <extracomment>Title of the box that asks before an action on several selected entries</extracomment>
        <translation>Plusieurs entrées sélectionnées</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to do this for all selected entries?</source>
        <extracomment>Asks before an action on several selected entries</extracomment>
        <translation>Voulez-vous effectuer cette action pour toutes les entrées sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call in progress</source>
        <extracomment>Title of the box that asks before a call action</extracomment>
        <translation>Appel en cours</translation>
    </message>
    <message>
        <location line="+0" />
        <source>New call</source>
        <translation>Nouvel appel</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This conversation has a call in progress. Do you want to go on?</source>
        <extracomment>Asks before a call action while this session's call runs</extracomment>
        <translation>Un appel est en cours dans cette conversation. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This conversation has a call. Do you want to go on?</source>
        <extracomment>Asks before a call action on a session with a call</extracomment>
        <translation>Cette conversation comporte un appel. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another call is in progress and will be put on hold. Do you want to go on?</source>
        <extracomment>Asks before a call action while another call runs</extracomment>
        <translation>Un autre appel est en cours et sera mis en attente. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to start the call?</source>
        <extracomment>Asks before a call action</extracomment>
        <translation>Voulez-vous démarrer l'appel&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UpdatePromptController</name>
    <message>
        <location filename="../ui/windows/UpdatePromptController.cpp" line="+57" />
        <source>Required Update</source>
        <translation>Mise à jour obligatoire</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A required update of %1 is available. This version can no longer be used. Download the update now?</source>
        <translation>Une mise à jour obligatoire de %1 est disponible. Cette version ne peut plus être utilisée. Télécharger la mise à jour maintenant ?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A new version of %1 is available. Download it now?</source>
        <translation>Une nouvelle version de %1 est disponible. La télécharger maintenant ?</translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+20" />
        <source>Download the Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <location line="-19" />
        <source>The download page opens in your web browser. Install the update from there; %1 closes now.</source>
        <translation>La page de téléchargement s'ouvre dans votre navigateur web. Installez la mise à jour depuis cette page ; %1 va maintenant se fermer.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The web browser could not be started. Open this address to download the update:
%1</source>
        <translation>Le navigateur web n'a pas pu être lancé. Ouvrez cette adresse pour télécharger la mise à jour :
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
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="-23" />
        <source>An update of %1 is in progress. Try again when it has finished.</source>
        <translation>Une mise à jour de %1 est en cours. Réessayez lorsqu'elle sera terminée.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Updates of %1 on this computer are managed for all its users. Ask your administrator to install the new version.</source>
        <translation>Les mises à jour de %1 sur cet ordinateur sont gérées pour tous ses utilisateurs. Demandez à votre administrateur d'installer la nouvelle version.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 closes now so that the update can be installed.</source>
        <translation>%1 va maintenant se fermer afin que la mise à jour puisse être installée.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your administrator is updating %1. Save your work: %1 closes when the update starts.</source>
        <translation>Votre administrateur met à jour %1. Enregistrez votre travail : %1 se fermera au début de la mise à jour.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is being installed on this computer. Save your work: the program may close when the update starts.</source>
        <translation>Une mise à jour est en cours d'installation sur cet ordinateur. Enregistrez votre travail : le programme risque de se fermer au début de la mise à jour.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestWindow</name>
    <message>
        <location filename="../ui/windows/UpdateRequestWindow.cpp" line="+184" />
        <source>Updating %1</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Required Update</source>
        <translation>Mise à jour obligatoire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You're up to date</source>
        <translation>Vous disposez de la dernière version</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update is ready to install</source>
        <translation>La mise à jour est prête à être installée</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Downloading the update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A required update is available</source>
        <translation>Une mise à jour obligatoire est disponible</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 %2 is the newest version available.</source>
        <translation>%1 %2 est la version la plus récente disponible.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Update now to get the latest features and fixes, or be reminded later.</source>
        <translation>Mettez à jour maintenant pour bénéficier des dernières fonctionnalités et corrections, ou recevez un rappel plus tard.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update has been downloaded. Install it now; the program closes while the update is installed.</source>
        <translation>La mise à jour a été téléchargée. Installez-la maintenant ; le programme se ferme pendant l'installation de la mise à jour.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This version can no longer be used. Download and install the update to continue.</source>
        <translation>Cette version ne peut plus être utilisée. Téléchargez et installez la mise à jour pour continuer.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>VoiceMailSettingsContent</name>
    <message>
        <location filename="../settings/content/VoiceMailSettingsContent.cpp" line="+285" />
        <source>Voice mail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send calls to voice mail when I am busy</source>
        <translation>Envoyer les appels vers la messagerie quand je suis occupé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send unanswered calls to voice mail</source>
        <translation>Envoyer les appels sans réponse vers la messagerie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send all calls to voice mail</source>
        <translation>Envoyer tous les appels vers la messagerie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When a voice mail arrives</source>
        <translation>À l'arrivée d'un message vocal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Keep it in my voice mailbox</source>
        <translation>Le garder dans ma messagerie vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the message light on my phone</source>
        <translation>Allumer le voyant de message de mon téléphone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward it by e-mail</source>
        <translation>Le transférer par e-mail</translation>
    </message>
    <message>
        <location line="+4" />
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by e-mail</source>
        <translation>M'avertir des nouveaux messages vocaux par e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send me a copy of each voice mail by e-mail</source>
        <translation>M'envoyer une copie de chaque message vocal par e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by text message</source>
        <translation>M'avertir des nouveaux messages vocaux par SMS</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rings before an unanswered call goes to voice mail</source>
        <translation>Sonneries avant qu'un appel sans réponse aille vers la messagerie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Callers who press 0 are transferred</source>
        <translation>Les appelants qui appuient sur 0 sont transférés</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To the operator</source>
        <translation>Vers le standard</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To another number</source>
        <translation>Vers un autre numéro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail is turned off for your account.</source>
        <translation>La messagerie vocale est désactivée pour votre compte.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The provider refused the change (error %1).</source>
        <translation>Le fournisseur a refusé la modification (erreur %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <translation>Saisissez une adresse e-mail comme nom@example.com.</translation>
    </message>
</context>
<context>
    <name>WebButtonLink</name>
    <message>
        <location filename="../commscore/actions/WebButtonLink.cpp" line="+58" />
        <source>This web button has no valid web address.</source>
        <translation>Ce bouton web n'a pas d'adresse web valide.</translation>
    </message>
</context>
<context>
    <name>WebButtonUiHelper</name>
    <message>
        <location filename="../ui/mainwindow/web/WebButtonUiHelper.cpp" line="+40" />
        <source>Web page %1</source>
        <translation>Page Web %1</translation>
    </message>
</context>
<context>
    <name>WebPortalLauncher</name>
    <message>
        <location filename="../ui/mainwindow/web/WebPortalLauncher.cpp" line="+160" />
        <source>Web portal</source>
        <translation>Portail web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider offers a web portal for your account. Do you want to open it now?</source>
        <translation>Votre fournisseur propose un portail web pour votre compte. Voulez-vous l'ouvrir maintenant ?</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsContent</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>Send diagnostics</source>
        <translation>Envoyer les diagnostics</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client's logs of the last days go to your service provider to help find a fault. They hold no passwords. Send them now?</source>
        <translation>Les journaux des derniers jours sont envoyés à votre fournisseur de services pour l'aider à trouver une panne. Ils ne contiennent aucun mot de passe. Les envoyer maintenant ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Don't send</source>
        <translation>Ne pas envoyer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Detailed logging</source>
        <translation>Journalisation détaillée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Also log web content</source>
        <translation>Journaliser aussi le contenu web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open web pages for calls</source>
        <translation>Ouvrir des pages web pour les appels</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send diagnostics…</source>
        <translation>Envoyer les diagnostics…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open data folder</source>
        <translation>Ouvrir le dossier de données</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Proxy server</source>
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server user name</source>
        <translation>Nom d'utilisateur du serveur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voicemail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service sign-in</source>
        <translation>Connexion au service</translation>
    </message>
    <message>
        <location line="+1" />
        <source>My room's conference information</source>
        <translation>Informations de conférence de ma salle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in number</source>
        <translation>Numéro d'accès</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Moderator PIN</source>
        <translation>Code PIN du modérateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>ID de la conférence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Guest PIN</source>
        <translation>Code PIN invité</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Diagnostics server</source>
        <translation>Serveur de diagnostic</translation>
    </message>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>The name the service's server knows you by. Your provider sets it.</source>
        <translation>Le nom sous lequel le serveur du service vous connaît. Votre fournisseur le définit.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Where diagnostics go when you send them.</source>
        <translation>Où vont les diagnostics quand vous les envoyez.</translation>
    </message>
</context>
<context>
    <name>ProxySelectionItem</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsItems.cpp" line="+1" />
        <source>Enter a server name without blanks or a scheme.</source>
        <translation>Saisissez un nom de serveur sans espace ni schéma.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a port from 0 to %1.</source>
        <translation>Saisissez un port de 0 à %1.</translation>
    </message>
</context>
<context>
    <name>ExtensionsSettingsContent</name>
    <message>
        <location filename="../settings/content/ExtensionsSettingsContent.cpp" line="+1" />
        <source>Let extensions see my presence</source>
        <translation>Autoriser les extensions à voir ma présence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let extensions start calls</source>
        <translation>Autoriser les extensions à passer des appels</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mail-client integration</source>
        <translation>Intégration au client de messagerie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows your contacts' presence in your mail client and lets you call them from there with %1.</source>
        <translation>Affiche la présence de vos contacts dans votre client de messagerie et vous permet de les appeler depuis celui-ci avec %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No extensions are installed.</source>
        <translation>Aucune extension n'est installée.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Starts with the client: %1</source>
        <translation>Démarre avec le client : %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Publisher: %1</source>
        <translation>Éditeur : %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client integration could not be switched. Try again later.</source>
        <translation>L'intégration au client de messagerie n'a pas pu être modifiée. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client plug-in could not be checked.</source>
        <translation>Le module du client de messagerie n'a pas pu être vérifié.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The integration needs %1, and none was found on this computer.</source>
        <translation>L'intégration a besoin de %1, et aucun n'a été trouvé sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>MenuNodeController</name>
    <message>
        <location filename="../menus/handler/MenuNodeController.cpp" line="+1" />
        <source>Switch remote office off</source>
        <translation>Désactiver le bureau distant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch remote office on</source>
        <translation>Activer le bureau distant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring off</source>
        <translation>Désactiver la sonnerie simultanée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring on</source>
        <translation>Activer la sonnerie simultanée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is on</source>
        <translation>%1 est activé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voice mail needs a number of rings of one or more</source>
        <translation>La messagerie vocale a besoin d'un nombre de sonneries d'au moins un</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call forwarding</source>
        <translation>Renvoi d'appels</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When busy</source>
        <translation>Si occupé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not answered</source>
        <translation>Si pas de réponse</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not reachable</source>
        <translation>Si injoignable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote office</source>
        <translation>Bureau distant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote locations</source>
        <translation>Emplacements distants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Simultaneous ring</source>
        <translation>Sonnerie simultanée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide my number</source>
        <translation>Masquer mon numéro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call settings…</source>
        <translation>Paramètres des appels entrants…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Outgoing call settings…</source>
        <translation>Paramètres des appels sortants…</translation>
    </message>
</context>
<context>
    <name>ParticipantActions</name>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute</source>
        <translation>Rétablir le micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone</source>
        <translation>Retirer tout le monde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone</source>
        <translation>Terminer la réunion pour tous</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove every other participant from this meeting?</source>
        <translation>Retirer tous les autres participants de cette réunion ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End this meeting for every participant?</source>
        <translation>Terminer cette réunion pour tous les participants ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting</source>
        <translation>Terminer la réunion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone…</source>
        <translation>Retirer tout le monde…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone…</source>
        <translation>Terminer la réunion pour tous…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unlock Conference</source>
        <translation>Déverrouiller la conférence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Lock Conference</source>
        <translation>Verrouiller la conférence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mute All</source>
        <translation>Couper le micro de tous</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute All</source>
        <translation>Rétablir le micro de tous</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All Participants</source>
        <translation>Exclure tous les participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make Presenter</source>
        <translation>Nommer présentateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Revoke Presenter</source>
        <translation>Retirer le rôle de présentateur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Card</source>
        <translation>Ouvrir la fiche de contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Discuter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Attendees</source>
        <translation>Copier les participants</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>My Room Settings…</source>
        <translation>Paramètres de ma salle…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share My Screen</source>
        <translation>Partager mon écran</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Conversation with Selected</source>
        <translation>Démarrer une conversation avec la sélection</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Actions</source>
        <translation>Actions du contact</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Copy meeting details</source>
        <translation>Copier les détails de la réunion</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Remove All from Meeting</source>
        <translation>Retirer tout le monde de la réunion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Meeting</source>
        <translation>Retirer de la réunion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All from Call and Chat</source>
        <translation>Exclure tout le monde de l'appel et du chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss from Call and Chat</source>
        <translation>Exclure de l'appel et du chat</translation>
    </message>
</context>
<context>
    <name>SessionListProvider</name>
    <message>
        <location filename="../menus/providers/SessionListProvider.cpp" line="+1" />
        <source>No open communications</source>
        <comment>communications menu header</comment>
        <translation>Aucune communication ouverte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open communications</source>
        <comment>communications menu header</comment>
        <translation>Communications ouvertes</translation>
    </message>
</context>
<context>
    <name>HeaderedSetProvider</name>
    <message>
        <location filename="../menus/providers/HeaderedSetProvider.cpp" line="+1" />
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Adresse de chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address %1</source>
        <translation>Adresse de chat %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2 others</source>
        <translation>%1 et %2 autres</translation>
    </message>
</context>
<context>
    <name>SettingsTabData</name>
    <message>
        <location filename="../ui/sessions/tabs/SettingsTabData.cpp" line="+1" />
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>ModelListProvider</name>
    <message>
        <location filename="../menus/providers/ModelListProvider.cpp" line="+1" />
        <source>Place calls as</source>
        <translation>Passer les appels en tant que</translation>
    </message>
</context>
<context>
    <name>ParticipantListProvider</name>
    <message>
        <location filename="../menus/providers/ParticipantListProvider.cpp" line="+1" />
        <source>Unnamed participant</source>
        <translation>Participant sans nom</translation>
    </message>
</context>
</TS>
