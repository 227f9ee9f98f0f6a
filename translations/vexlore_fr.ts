<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>Form1</name>
    <message>
        <source>Next</source>
        <translation type="vanished">Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="vanished">Commencer</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="vanished">Mode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="vanished">Au hasard</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation type="vanished">Alphabétique</translation>
    </message>
    <message>
        <source>Province / Terratory</source>
        <translation type="vanished">Province / Territoire</translation>
    </message>
    <message>
        <source>Match Flag and Name</source>
        <translation type="vanished">Associez drapeau et nom</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Quitter</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Start</source>
        <translation type="vanished">Commencer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="vanished">Suivant</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation type="vanished">Choix du mode</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="vanished">Voir le nom</translation>
    </message>
    <message>
        <source>Hide Name</source>
        <translation type="vanished">Cacher le nom</translation>
    </message>
    <message>
        <source>Select Method</source>
        <translation type="vanished">Choix de l’ordre</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation type="vanished">Alphabétique</translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="vanished">Au hasard</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Quitter</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Mode</source>
        <translation type="vanished">Mode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="vanished">Au hasard</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation type="vanished">Alphabétique</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="vanished">Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="vanished">Commencer</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation type="vanished">Autoévaluation</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Quitter</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Aide</translation>
    </message>
    <message>
        <source>Learn 1</source>
        <translation type="vanished">Apprendre 1</translation>
    </message>
    <message>
        <source>Learn 2</source>
        <translation type="vanished">Apprendre 2</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation type="vanished">Autoévaluation</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Quitter</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="vanished">Infos &amp;système...</translation>
    </message>
</context>
<context>
    <name>frmHelp1</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation type="vanished">Aide 1 -- Renseignements généraux</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation type="vanished">2. Autres logiciels offerts à&#xa0;:  </translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation type="vanished">4. Adressez vos questions à&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Quitter</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation type="vanished">Bienvenue</translation>
    </message>
</context>
<context>
    <name>vexlore::FlagPicture</name>
    <message>
        <source>The flag picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation type="vanished">L’image du drapeau «&#xa0;%1&#xa0;» n’a pas pu être chargée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>File is truncated (%1 of %2 bytes)</source>
        <translation type="vanished">Le fichier est tronqué (%1 octets sur %2)</translation>
    </message>
</context>
<context>
    <name>vexlore::Form1</name>
    <message>
        <source>Control array element &apos;%1&apos; of %2 doesn&apos;t exist.</source>
        <translation type="vanished">L’élément %1 du groupe de contrôles %2 n’existe pas.</translation>
    </message>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation type="vanished">Cliquez sur SUIVANT pour continuer</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation type="vanished">Appuyez sur Commencer pour continuer</translation>
    </message>
    <message>
        <source>Corect</source>
        <translation type="vanished">Bonne réponse!</translation>
    </message>
</context>
<context>
    <name>vexlore::Form2</name>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation type="vanished">Cliquez sur SUIVANT pour continuer</translation>
    </message>
    <message>
        <source>Press Start To Continue</source>
        <translation type="vanished">Appuyez sur Commencer pour continuer</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation type="vanished">Appuyez sur Commencer pour continuer</translation>
    </message>
</context>
<context>
    <name>vexlore::Form3</name>
    <message>
        <source>Select either ALPHABET or RANDOM <byte value="xd"/>
<byte value="xd"/>
                    then<byte value="xd"/>
<byte value="xd"/>
      Click on NEXT to Continue</source>
        <translation type="vanished">Choisissez ALPHABÉTIQUE ou AU HASARD<byte value="xd"/>
<byte value="xd"/>
                    puis<byte value="xd"/>
<byte value="xd"/>
      cliquez sur SUIVANT pour continuer</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation type="vanished">Appuyez sur Commencer pour continuer</translation>
    </message>
    <message>
        <source>             Correct</source>
        <translation type="vanished">             Bonne réponse!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="vanished">Essayez encore</translation>
    </message>
</context>
<context>
    <name>vexlore::QuizData</name>
    <message>
        <source>Is a directory</source>
        <translation type="vanished">C’est un dossier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="vanished">Permission refusée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="vanished">Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; could not be opened: %2.</source>
        <translation type="vanished">La liste des provinces «&#xa0;%1&#xa0;» n’a pas pu être ouverte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Item %1 of the province list &quot;%2&quot; is longer than %3 bytes, too long to name a flag picture.</source>
        <translation type="vanished">L’élément %1 de la liste des provinces «&#xa0;%2&#xa0;» dépasse %3 octets, trop long pour nommer une image de drapeau.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; holds only %2 names; it needs %3.</source>
        <translation type="vanished">La liste des provinces «&#xa0;%1&#xa0;» ne contient que %2 noms; il en faut %3.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; holds no names; it needs %3.</source>
        <translation type="vanished">La liste des provinces «&#xa0;%1&#xa0;» ne contient aucun nom; il en faut %3.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; holds only %2 name; it needs %3.</source>
        <translation type="vanished">La liste des provinces «&#xa0;%1&#xa0;» ne contient qu’un seul nom; il en faut %3.</translation>
    </message>
    <message>
        <source>The province name &quot;%1&quot; cannot name a flag picture, because it would lead outside the picture folder &quot;%2&quot;.</source>
        <translation type="vanished">Le nom de province «&#xa0;%1&#xa0;» ne peut pas nommer une image de drapeau, car il mènerait hors du dossier des images «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>vexlore::RunHandler</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="vanished">Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>vexlore::frmAbout</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="vanished">Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="vanished">À propos de %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="vanished">L’information système n’est pas disponible pour le moment</translation>
    </message>
</context>
<context>
    <name>vexlore::maker</name>
    <message>
        <source>1. This program is free: pass it on without charge.</source>
        <translation type="vanished">1. Ce logiciel est gratuit&#xa0;: partagez-le sans frais.</translation>
    </message>
    <message>
        <source>3. Designed by The Vexlore Project.</source>
        <translation type="vanished">3. Conçu par The Vexlore Project.</translation>
    </message>
    <message>
        <source>This program is protected by copyright. You may pass it on to others under the terms of its licence (MIT).</source>
        <translation type="vanished">Ce logiciel est protégé par le droit d’auteur. Vous pouvez le transmettre à d’autres selon les conditions de sa licence (MIT).</translation>
    </message>
</context>
</TS>
