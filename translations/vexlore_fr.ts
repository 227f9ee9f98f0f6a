<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>Form1</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Débuter</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Province / Terratory</source>
        <translation>Province / Territoire</translation>
    </message>
    <message>
        <source>Match Flag and Name</source>
        <translation>Associez les paires</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation>Drapeau 1</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Drapeau 2</translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation>Drapeau 3</translation>
    </message>
    <message>
        <source>Flag 4</source>
        <translation>Drapeau 4</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Wrong tries on this page</source>
        <translation>Essais manqués sur cette page</translation>
    </message>
    <message>
        <source>Wrong tries in the run</source>
        <translation>Essais manqués de la série</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Start</source>
        <translation>Débuter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Choix du mode</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Voir le nom</translation>
    </message>
    <message>
        <source>Hide Name</source>
        <translation>Cacher le nom</translation>
    </message>
    <message>
        <source>Select Method</source>
        <translation>Choix de l’ordre</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Débuter</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoévaluation</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Practise Missed</source>
        <translation>Revoir les drapeaux manqués</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Flags to practise</source>
        <translation>Drapeaux à revoir</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Touche 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Touche 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Touche 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Touche 4</translation>
    </message>
    <message>
        <source>The flag before</source>
        <translation>Le drapeau précédent</translation>
    </message>
    <message>
        <source>The name of the flag before</source>
        <translation>Le nom du drapeau précédent</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Name the flag</source>
        <translation>Nommer le drapeau</translation>
    </message>
    <message>
        <source>Find the flag</source>
        <translation>Trouver le drapeau</translation>
    </message>
    <message>
        <source>The name whose flag to find</source>
        <translation>Le nom dont trouver le drapeau</translation>
    </message>
    <message>
        <source>Save Results...</source>
        <translation>Enregistrer les résultats...</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Learn 1</source>
        <translation>Apprendre 1</translation>
    </message>
    <message>
        <source>Learn 2</source>
        <translation>Apprendre 2</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoévaluation</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;système</translation>
    </message>
</context>
<context>
    <name>frmHelp1</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 -- Renseignements généraux</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Autres logiciels offerts à&#xa0;:  </translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Adressez vos questions à&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>vexlore::ApplicationFolder</name>
    <message>
        <source>The folder that holds the program could not be found (%1), so its list and pictures cannot be read.</source>
        <translation>Le dossier qui contient le programme est introuvable (%1); sa liste et ses images ne peuvent donc pas être lues.</translation>
    </message>
    <message>
        <source>the program&apos;s path is too long</source>
        <translation>le chemin du programme est trop long</translation>
    </message>
    <message>
        <source>the system did not give the program&apos;s path</source>
        <translation>le système n’a pas fourni le chemin du programme</translation>
    </message>
    <message>
        <source>the system gave &quot;%1&quot;</source>
        <translation>le système a fourni «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>vexlore::CheckFolder</name>
    <message>
        <source>Not enough memory to read it</source>
        <translation>Pas assez de mémoire pour la lire</translation>
    </message>
    <message>
        <source>The double-size flag picture &quot;%1&quot; is %2 x %3 pixels, not twice the %4 x %5 of &quot;%6&quot;, so it is never shown.</source>
        <translation>L’image du drapeau en double taille «&#xa0;%1&#xa0;» mesure %2 x %3 pixels, et non le double des %4 x %5 de «&#xa0;%6&#xa0;»&#xa0;: elle n’est donc jamais montrée.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not found.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier, et non un dossier.</translation>
    </message>
</context>
<context>
    <name>vexlore::CheckFolderAnswer</name>
    <message>
        <source>These problems were found in &quot;%1&quot;:</source>
        <translation>Ces problèmes ont été trouvés dans «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Problems found: %1. Mend them, then check the folder again.</source>
        <translation>Problèmes trouvés&#xa0;: %1. Corrigez-les, puis vérifiez de nouveau le dossier.</translation>
    </message>
    <message>
        <source>The province lists and the %1 flag pictures in &quot;%2&quot; are as Vexlore needs them.</source>
        <translation>Les listes des provinces et les %1 images de drapeaux de «&#xa0;%2&#xa0;» sont telles que Vexlore en a besoin.</translation>
    </message>
</context>
<context>
    <name>vexlore::CommandLine</name>
    <message>
        <source>Learn the flags of Canada&apos;s provinces and territories.</source>
        <translation>Apprendre les drapeaux des provinces et territoires du Canada.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>The language of the windows and of the list the exercises read: en (English) or fr (French). Without it, the desktop&apos;s language.</source>
        <translation>La langue des fenêtres et de la liste que lisent les exercices&#xa0;: en (anglais) ou fr (français). Sans elle, la langue du bureau.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: the languages are en and fr.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;: les langues sont en et fr.</translation>
    </message>
    <message>
        <source>Checks the province lists and the flag pictures of the folder named after it, or of the program&apos;s own folder, as the exercises read them; reports every problem found, and ends with 0 when there is none, 1 otherwise.</source>
        <translation>Vérifie les listes des provinces et les images des drapeaux du dossier nommé après elle, ou du dossier du programme, comme les exercices les lisent&#xa0;; signale chaque problème trouvé, et se termine par 0 s’il n’y en a aucun, 1 sinon.</translation>
    </message>
</context>
<context>
    <name>vexlore::DesktopServices</name>
    <message>
        <source>Cannot start the program &quot;%1&quot;.</source>
        <translation>Impossible de démarrer le programme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
</context>
<context>
    <name>vexlore::FileReason</name>
    <message>
        <source>Is a directory</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée-sortie</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d’allouer de la mémoire</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Périphérique ou adresse inexistant</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Périphérique inexistant</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valeur trop grande pour le type de données défini</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource temporairement indisponible</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier texte occupé</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier non trouvé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
</context>
<context>
    <name>vexlore::FlagPictures</name>
    <message>
        <source>Not enough memory to show it</source>
        <translation>Pas assez de mémoire pour l’afficher</translation>
    </message>
    <message>
        <source>File is truncated (its JPEG data ends before the end of the picture)</source>
        <translation>Le fichier est tronqué (ses données JPEG s’arrêtent avant la fin de l’image)</translation>
    </message>
</context>
<context>
    <name>vexlore::Form1</name>
    <message>
        <source>Control array element &apos;%1&apos; of %2 doesn&apos;t exist.</source>
        <translation>L’élément %1 du groupe de contrôles %2 n’existe pas.</translation>
    </message>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation>Cliquez sur SUIVANT pour continuer</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Appuyez sur Débuter pour continuer</translation>
    </message>
    <message>
        <source>Corect</source>
        <translation>Bonne réponse!</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong try</source>
        <translation>
            <numerusform>%n essai manqué</numerusform>
            <numerusform>%n essais manqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong tries</source>
        <translation>
            <numerusform>%n essai manqué</numerusform>
            <numerusform>%n essais manqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong try in the whole run</source>
        <translation>
            <numerusform>%n essai manqué dans toute la série</numerusform>
            <numerusform>%n essais manqués dans toute la série</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong tries in the whole run</source>
        <translation>
            <numerusform>%n essai manqué dans toute la série</numerusform>
            <numerusform>%n essais manqués dans toute la série</numerusform>
        </translation>
    </message>
    <message>
        <source>Flags: %1.</source>
        <translation>Drapeaux&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Names: %1.</source>
        <translation>Noms&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not %2.</source>
        <translation>%1 n’est pas %2.</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 est %2.</translation>
    </message>
</context>
<context>
    <name>vexlore::Form2</name>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation>Cliquez sur SUIVANT pour continuer</translation>
    </message>
    <message>
        <source>Press Start To Continue</source>
        <translation>Appuyez sur Débuter pour continuer</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Appuyez sur Débuter pour continuer</translation>
    </message>
    <message>
        <source>Flag %1 of %2</source>
        <translation>Drapeau %1 sur %2</translation>
    </message>
    <message>
        <source>Flag %1 of %2: %3.</source>
        <translation>Drapeau %1 sur %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Flag %1 of %2, name hidden.</source>
        <translation>Drapeau %1 sur %2, nom caché.</translation>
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
        <translation>Choisissez DE A À Z ou AU HASARD<byte value="xd"/>
<byte value="xd"/>
                    puis<byte value="xd"/>
<byte value="xd"/>
      cliquez sur SUIVANT pour continuer</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Appuyez sur Débuter pour continuer</translation>
    </message>
    <message>
        <source>             Correct</source>
        <translation>             Bonne réponse!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Essayez encore</translation>
    </message>
    <message>
        <source>Practise the flags you missed, then press Start for a new run.</source>
        <translation>Revoyez les drapeaux manqués, puis appuyez sur Débuter pour une nouvelle série.</translation>
    </message>
    <message numerus="yes">
        <source>Question %1 of %2 · %n right at the first try</source>
        <translation>
            <numerusform>Question %1 sur %2 · %n bonne réponse du premier coup</numerusform>
            <numerusform>Question %1 sur %2 · %n bonnes réponses du premier coup</numerusform>
        </translation>
    </message>
    <message>
        <source>No flag missed.</source>
        <translation>Aucun drapeau manqué.</translation>
    </message>
    <message numerus="yes">
        <source>Practice round %1 · %n flag left</source>
        <translation>
            <numerusform>Révision %1 · %n drapeau restant</numerusform>
            <numerusform>Révision %1 · %n drapeaux restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice round %1 · %n flags left</source>
        <translation>
            <numerusform>Révision %1 · %n drapeau restant</numerusform>
            <numerusform>Révision %1 · %n drapeaux restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Dernière série&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>To practise: %n flag</source>
        <translation>
            <numerusform>À revoir&#xa0;: %n drapeau</numerusform>
            <numerusform>À revoir&#xa0;: %n drapeaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>To practise: %n flags</source>
        <translation>
            <numerusform>À revoir&#xa0;: %n drapeau</numerusform>
            <numerusform>À revoir&#xa0;: %n drapeaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice round %1: %n of %2 right at the first try</source>
        <translation>
            <numerusform>Révision %1&#xa0;: %n bonne réponse sur %2 du premier coup</numerusform>
            <numerusform>Révision %1&#xa0;: %n bonnes réponses sur %2 du premier coup</numerusform>
        </translation>
    </message>
    <message>
        <source>Every flag of the run is learned.</source>
        <translation>Tous les drapeaux de la série sont appris.</translation>
    </message>
    <message numerus="yes">
        <source>Still to practise: %n flag</source>
        <translation>
            <numerusform>Encore à revoir&#xa0;: %n drapeau</numerusform>
            <numerusform>Encore à revoir&#xa0;: %n drapeaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still to practise: %n flags</source>
        <translation>
            <numerusform>Encore à revoir&#xa0;: %n drapeau</numerusform>
            <numerusform>Encore à revoir&#xa0;: %n drapeaux</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag before was %1.</source>
        <translation>Le drapeau précédent était %1.</translation>
    </message>
    <message>
        <source>Mixed, partly the learning order</source>
        <translation>Mêlé, en partie l’ordre d’apprentissage</translation>
    </message>
    <message>
        <source>Alphabetic, the learning order</source>
        <translation>De A à Z, l’ordre d’apprentissage</translation>
    </message>
    <message>
        <source>Random, the test</source>
        <translation>Au hasard, le test</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 right at the first try</source>
        <translation>
            <numerusform>%1&#xa0;: %n bonne réponse sur %2 du premier coup</numerusform>
            <numerusform>%1&#xa0;: %n bonnes réponses sur %2 du premier coup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · Question %2 of %3 · %n right at the first try</source>
        <translation>
            <numerusform>%1 · Question %2 sur %3 · %n bonne réponse du premier coup</numerusform>
            <numerusform>%1 · Question %2 sur %3 · %n bonnes réponses du premier coup</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Question %1 sur %2.</translation>
    </message>
    <message>
        <source>Correct: %1.</source>
        <translation>Bonne réponse&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Try Again: %1.</source>
        <translation>Essayez encore&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Both ways</source>
        <translation>Les deux sens</translation>
    </message>
    <message>
        <source>Find the flag</source>
        <translation>Trouver le drapeau</translation>
    </message>
    <message>
        <source>Flag %1</source>
        <translation>Drapeau %1</translation>
    </message>
    <message>
        <source>Find the flag of %1.</source>
        <translation>Trouvez le drapeau de %1.</translation>
    </message>
    <message>
        <source>The results could not be saved in the file &quot;%1&quot;.</source>
        <translation>Les résultats n’ont pas pu être enregistrés dans le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>vexlore::PictureFiles</name>
    <message>
        <source>The province name &quot;%1&quot; cannot name a flag picture, because it would lead outside the picture folder &quot;%2&quot;.</source>
        <translation>Le nom de province «&#xa0;%1&#xa0;» ne peut pas nommer une image de drapeau, car il mènerait hors du dossier des images «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The province name &quot;%1&quot; is too long to name a flag picture: &quot;%2&quot; would be a file name of %3 bytes, and the limit is %4.</source>
        <translation>Le nom de province «&#xa0;%1&#xa0;» est trop long pour nommer une image de drapeau&#xa0;: «&#xa0;%2&#xa0;» serait un nom de fichier de %3 octets, et la limite est de %4.</translation>
    </message>
    <message>
        <source>The flag picture &quot;%1&quot; could not be loaded: %2.</source>
        <translation>L’image du drapeau «&#xa0;%1&#xa0;» n’a pas pu être chargée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>File is too large (%1 bytes; the limit is %2)</source>
        <translation>Le fichier est trop gros (%1 octets; la limite est de %2)</translation>
    </message>
    <message>
        <source>The flag picture &quot;%1&quot; could not be loaded: Read error (%2).</source>
        <translation>L’image du drapeau «&#xa0;%1&#xa0;» n’a pas pu être chargée&#xa0;: Erreur de lecture (%2).</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>il a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>Unsupported image format (a %1 picture; flag pictures are BMP, PNG or JPEG)</source>
        <translation>Format d’image non pris en charge (une image %1; les images de drapeaux sont en BMP, en PNG ou en JPEG)</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Format d’image non pris en charge</translation>
    </message>
    <message>
        <source>Unsupported BMP layout (header of %1 bytes, %2 bits per pixel, compression %3)</source>
        <translation>Structure BMP non prise en charge (en-tête de %1 octets, %2 bits par pixel, compression %3)</translation>
    </message>
    <message>
        <source>Its pixel data offset (%1) lies inside its headers and colour table, which end at byte %2</source>
        <translation>Le début de ses pixels (%1) tombe dans ses en-têtes et sa table de couleurs, qui se terminent à l’octet %2</translation>
    </message>
    <message>
        <source>Invalid picture size (%1 x %2 pixels)</source>
        <translation>Taille d’image invalide (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>Picture too large (%1 x %2 pixels; the limit is %3 x %3)</source>
        <translation>Image trop grande (%1 x %2 pixels; la limite est de %3 x %3)</translation>
    </message>
    <message>
        <source>File is truncated (%1 of %2 bytes)</source>
        <translation>Le fichier est tronqué (%1 octets sur %2)</translation>
    </message>
    <message>
        <source>File is truncated (its compressed pixels end in row %1 of %2)</source>
        <translation>Le fichier est tronqué (ses pixels compressés s’arrêtent à la ligne %1 sur %2)</translation>
    </message>
    <message>
        <source>Its compressed pixels leave pixels of row %1 of %2 unset</source>
        <translation>Ses pixels compressés laissent des pixels de la ligne %1 sur %2 sans valeur</translation>
    </message>
    <message>
        <source>Its compressed pixels run past the end of row %1 of %2</source>
        <translation>Ses pixels compressés dépassent la fin de la ligne %1 sur %2</translation>
    </message>
</context>
<context>
    <name>vexlore::ProgramEnd</name>
    <message>
        <source>%1 has ended.</source>
        <translation>%1 s’est fermé.</translation>
    </message>
    <message>
        <source>Start %1 again</source>
        <translation>Relancer %1</translation>
    </message>
</context>
<context>
    <name>vexlore::ReadDescriptionFile</name>
    <message>
        <source>The flag descriptions &quot;%1&quot; could not be opened: %2.</source>
        <translation>Les descriptions des drapeaux «&#xa0;%1&#xa0;» n’ont pas pu être ouvertes&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Description %1 of &quot;%2&quot; is longer than %3 bytes.</source>
        <translation>La description %1 de «&#xa0;%2&#xa0;» dépasse %3 octets.</translation>
    </message>
    <message>
        <source>The flag descriptions &quot;%1&quot; hold only %2 of the %3 descriptions: the double quote on line %4 is never closed, so everything after it is read as one.</source>
        <translation>Les descriptions des drapeaux «&#xa0;%1&#xa0;» n’en contiennent que %2 sur %3&#xa0;: le guillemet de la ligne %4 n’est jamais fermé, et tout ce qui le suit est lu comme une seule description.</translation>
    </message>
    <message>
        <source>The flag descriptions &quot;%1&quot; are in a text encoding that Vexlore does not read. Save them as UTF-8.</source>
        <translation>Les descriptions des drapeaux «&#xa0;%1&#xa0;» sont dans un codage que Vexlore ne lit pas. Enregistrez-les en UTF-8.</translation>
    </message>
    <message>
        <source>The flag descriptions &quot;%1&quot; could not be read: %2.</source>
        <translation>Les descriptions des drapeaux «&#xa0;%1&#xa0;» n’ont pas pu être lues&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The flag descriptions &quot;%1&quot; hold %2 of the %3 descriptions.</source>
        <translation>Les descriptions des drapeaux «&#xa0;%1&#xa0;» en contiennent %2 sur %3.</translation>
    </message>
</context>
<context>
    <name>vexlore::ReadListFile</name>
    <message>
        <source>The province list &quot;%1&quot; could not be opened: %2.</source>
        <translation>La liste des provinces «&#xa0;%1&#xa0;» n’a pas pu être ouverte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Item %1 of the province list &quot;%2&quot; is longer than %3 bytes, too long to name a flag picture.</source>
        <translation>L’élément %1 de la liste des provinces «&#xa0;%2&#xa0;» dépasse %3 octets, trop long pour nommer une image de drapeau.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; holds only %2 names; it needs %3.</source>
        <translation>La liste des provinces «&#xa0;%1&#xa0;» ne contient que %2 noms; il en faut %3.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; holds no names; it needs %3.</source>
        <translation>La liste des provinces «&#xa0;%1&#xa0;» ne contient aucun nom; il en faut %3.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; holds only %2 name; it needs %3.</source>
        <translation>La liste des provinces «&#xa0;%1&#xa0;» ne contient qu’un seul nom; il en faut %3.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; could not be read: %2.</source>
        <translation>La liste des provinces «&#xa0;%1&#xa0;» n’a pas pu être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Neither the province list &quot;%1&quot; nor &quot;%2&quot; could be opened: %3.</source>
        <translation>Ni la liste des provinces «&#xa0;%1&#xa0;» ni «&#xa0;%2&#xa0;» n’ont pu être ouvertes&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Item %1 of the province list &quot;%2&quot; runs on from the double quote on line %4 for more than %3 bytes, too long to name a flag picture: that quote may never be closed.</source>
        <translation>L’élément %1 de la liste des provinces «&#xa0;%2&#xa0;» se poursuit depuis le guillemet droit de la ligne %4 sur plus de %3 octets, trop long pour nommer une image de drapeau&#xa0;: ce guillemet n’est peut-être jamais fermé.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; holds only %2 of the %3 names it needs: the double quote on line %4 is never closed, so everything after it is read as one name.</source>
        <translation>La liste des provinces «&#xa0;%1&#xa0;» ne contient que %2 des %3 noms nécessaires&#xa0;: le guillemet droit de la ligne %4 n’est jamais fermé, si bien que tout ce qui le suit est lu comme un seul nom.</translation>
    </message>
    <message>
        <source>The province list &quot;%1&quot; is in a text encoding that Vexlore does not read, such as UTF-16 without a byte order mark or UTF-32. Save it as UTF-8, Windows-1252 or UTF-16 with a byte order mark (Notepad&apos;s &quot;Unicode&quot;).</source>
        <translation>La liste des provinces «&#xa0;%1&#xa0;» est dans un codage de texte que Vexlore ne lit pas, comme l’UTF-16 sans indicateur d’ordre des octets ou l’UTF-32. Enregistrez-la en UTF-8, en Windows-1252 ou en UTF-16 avec indicateur d’ordre des octets («&#xa0;Unicode&#xa0;» du Bloc-notes).</translation>
    </message>
</context>
<context>
    <name>vexlore::ResultsPage</name>
    <message>
        <source>en_CA</source>
        <comment>the locale of the dates and times on the results page</comment>
        <translation>fr_CA</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Mixed, alphabetic and random</source>
        <translation>Mêlé, de A à Z et au hasard</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Find the flag</source>
        <translation>Trouver le drapeau</translation>
    </message>
    <message>
        <source>Name the flag</source>
        <translation>Nommer le drapeau</translation>
    </message>
    <message>
        <source>Vexlore: Self Test results</source>
        <translation>Vexlore&#xa0;: résultats de l’autoévaluation</translation>
    </message>
    <message>
        <source>Vexlore: Self Test results of %1</source>
        <translation>Vexlore&#xa0;: résultats de l’autoévaluation de %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(aucun nom donné)</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Run %1, practice round %2</source>
        <translation>Série %1, révision %2</translation>
    </message>
    <message>
        <source>Ended at</source>
        <translation>Terminée à</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Résultat</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try</source>
        <translation>
            <numerusform>%n bonne réponse sur %1 du premier coup</numerusform>
            <numerusform>%n bonnes réponses sur %1 du premier coup</numerusform>
        </translation>
    </message>
    <message>
        <source>No flag missed.</source>
        <translation>Aucun drapeau manqué.</translation>
    </message>
    <message numerus="yes">
        <source>Missed: %n flag</source>
        <translation>
            <numerusform>Manqué&#xa0;: %n drapeau</numerusform>
            <numerusform>Manqués&#xa0;: %n drapeaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Missed: %n flags</source>
        <translation>
            <numerusform>Manqué&#xa0;: %n drapeau</numerusform>
            <numerusform>Manqués&#xa0;: %n drapeaux</numerusform>
        </translation>
    </message>
    <message>
        <source>No run has ended yet.</source>
        <translation>Aucune série n’est encore terminée.</translation>
    </message>
    <message>
        <source>Vexlore results - %1.html</source>
        <translation>Résultats Vexlore - %1.html</translation>
    </message>
    <message>
        <source>Vexlore results - %1 - %2.html</source>
        <translation>Résultats Vexlore - %1 - %2.html</translation>
    </message>
    <message>
        <source>Both ways</source>
        <translation>Les deux sens</translation>
    </message>
</context>
<context>
    <name>vexlore::RunHandler</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>vexlore::frmAbout</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>L’information système n’est pas disponible pour le moment</translation>
    </message>
    <message>
        <source>The registry value %1 has no end.</source>
        <translation>La valeur de registre %1 n’a pas de fin.</translation>
    </message>
</context>
<context>
    <name>vexlore::maker</name>
    <message>
        <source>1. This program is free: pass it on without charge.</source>
        <translation>1. Ce logiciel est gratuit&#xa0;: partagez-le sans frais.</translation>
    </message>
    <message>
        <source>3. Designed by The Vexlore Project.</source>
        <translation>3. Conçu par The Vexlore Project.</translation>
    </message>
    <message>
        <source>This program is protected by copyright. You may pass it on to others under the terms of its licence (MIT).</source>
        <translation>Ce logiciel est protégé par le droit d’auteur. Vous pouvez le transmettre à d’autres selon sa licence (MIT).</translation>
    </message>
</context>
</TS>
