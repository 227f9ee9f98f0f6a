// The program in one language, built twice: English (VEXLORE_TEST_FRENCH 0), the language of the
// source, and French (1), with the translations installed as the program installs them. The
// same table of windows and texts runs in both, each build checking its own column. Built once
// more with the language taken from the environment as the program takes it
// (VEXLORE_TEST_DESKTOP_LOCALE), and once with it asked for on the command line
// (VEXLORE_TEST_LANGUAGE_OPTION), whatever the environment says.
#include "form_driver.h"
#include "longest_lines.h"
#include "message_texts.h"
#include "text_fit.h"

#include "exercises/flash_cards.h"
#include "exercises/matching.h"
#include "exercises/self_test.h"
#include "platform/application_folder.h"
#include "platform/desktop_services.h"
#include "platform/failure_report.h"
#include "shell/about_window.h"
#include "shell/application_setup.h"
#include "shell/command_line.h"
#include "shell/help_window.h"
#include "translations/language.h"
#include "widgets/control_state.h"
#include "widgets/fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTest>

#include <functional>

#ifndef VEXLORE_TEST_FRENCH
#error "VEXLORE_TEST_FRENCH must be 0 or 1"
#endif

using namespace vexlore;

namespace {

// Fixed when the program is compiled, so one executable checks one language. The expected columns
// follow this constant, while the windows follow languageSetUp. Where initTestCase sets
// languageSetUp anew it compares the two, because a difference would test one language's windows
// against the other's texts.
constexpr Language TestLanguage = VEXLORE_TEST_FRENCH ? Language::French : Language::English;
constexpr bool French = TestLanguage == Language::French;

// The language the test case set up, as the program sets it up: the one whose list the windows
// read.
Language languageSetUp = TestLanguage;

// The French list of the default data, in its order.
const QStringList FrenchNames{
    "Alberta", "Colombie-Britannique", "Île-du-Prince-Édouard", "Manitoba", "Nouveau-Brunswick",
    "Nouvelle-Écosse", "Nunavut", "Ontario", "Québec", "Saskatchewan", "Terre-Neuve-et-Labrador",
    "Territoires du Nord-Ouest", "Yukon"};

// Follows the compiled language, not the files found at run time. A test that takes the French
// list away therefore has to compare with DefaultNames itself, even in the French build.
const QStringList& Names()
{
    return French ? FrenchNames : DefaultNames;
}

// The program started in the language the test case set up, on the default data (`use`).
struct Program {
    // The main window is built from app.Folder(), so the data folder has to exist first. Members
    // are initialised in the order of their declaration below, not in the order written here.
    // ReadOnly suits a probe that only looks; a probe that removes or writes files must ask for
    // Changed.
    explicit Program(AppFixture::Use use = AppFixture::ReadOnly) : app(use), main(app.Folder(), languageSetUp) {}

    // A control of the active window.
    template <typename T>
    T* Control(const char* name) const
    {
        // Looks the control up by object name among the children of the window that is active now,
        // so the same name can mean different controls before and after a menu command. Some
        // window must be active, since Current() is used without a check.
        auto* control = main.Current()->widget()->findChild<T*>(QString::fromLatin1(name));
        // qFatal ends the whole test program, not just the current row. The callers can therefore
        // use the returned pointer without testing it.
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    QString Text(const char* name) const
    {
        // Asks for a plain QObject so that one lookup serves labels, buttons and frames alike; the
        // kind is sorted out afterwards.
        QObject* control = Control<QObject>(name);
        // A group box keeps its caption in "title" and has no "text" property. Without this case
        // the lookup below would give an empty text for a frame.
        if (auto* box = qobject_cast<QGroupBox*>(control))
            return box->title();
        // Labels and buttons both publish a "text" property, so reading it by name needs no cast
        // for each class. An object without that property gives an invalid variant, which turns
        // into an empty text and not an error.
        return control->property("text").toString();
    }

    // The texts of the named controls, one per line.
    QString Texts(std::initializer_list<const char*> names) const
    {
        // An empty text still takes up its line, so the position in the result tells which control
        // it came from.
        QStringList texts;
        for (const char* name : names)
            texts << Text(name);
        return texts.join(u'\n');
    }

    // QAbstractButton::click does nothing on a disabled button. A probe that clicks too early
    // therefore carries on and shows up only as a wrong text at the end.
    void Click(const char* name) { Control<QAbstractButton>(name)->click(); }

    // Self Test: selects the right answer, or a wrong one.
    void ClickAnswer(bool right)
    {
        // The name of the flag on screen is read from the tag of its picture, since the question
        // itself does not say which flag it is. It is in the language of the list, like the
        // answers' captions it is compared with.
        const QString name = Tag(*Control<QLabel>("Image2"));
        for (const char* button : {"Option5_0", "Option5_1", "Option5_2", "Option5_3"}) {
            // Comparing the match with `right` serves both cases. With the right answer on
            // Option5_0 and `right` false, the first button gives true == false and is passed
            // over, and Option5_1 gives false == false and is clicked. The return stops after one
            // click, so a wrong answer is the first wrong one from the top.
            if ((Text(button) == name) == right)
                return Click(button);
        }
    }

    // Self Test: the names of the flags listed to practise.
    QString ListedFlags() const
    {
        QStringList names;
        // The items are read in the order the list holds them, so the expected texts check the
        // order of the missed flags as well as their names.
        auto* list = Control<QListWidget>("lstMissed");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names.join(QStringLiteral(", "));
    }

    // QList::value gives an empty text for an index out of range. With no message shown the index
    // is -1, and the comparison then fails on an empty text where operator[] would be invalid.
    QString LastMessage() const { return main.fake.messages.shown.value(main.fake.messages.shown.size() - 1); }

    // The last failure, the application folder written as {app}.
    QString LastFailure() const
    {
        // The folder differs from one run to the next, so it is replaced by a fixed mark before
        // comparing. It is converted to native separators first, because the messages name paths
        // that way and the replacement would otherwise find nothing on Windows.
        return main.fake.messages.failures.value(main.fake.messages.failures.size() - 1)
            .replace(QDir::toNativeSeparators(app.Path()), QStringLiteral("{app}"));
    }

    // Must stay declared before `main`: it is then created first and destroyed last, so the data
    // folder outlives the window that reads from it.
    AppFixture app;
    MainWindowDriver main;
};

using Probe = std::function<QString(Program&)>;

// The no-break space looks like an ordinary one in an editor. Giving it a name keeps it visible in
// the expected French texts, where it stands before a colon and inside the quotation marks.
const QString Nbsp(QChar(0x00A0));

// Guillemets("vexlore") gives « and » around the word with a no-break space on each inner side,
// the form in which the French messages quote a name or a path.
QString Guillemets(const QString& text)
{
    return QStringLiteral("«") + Nbsp + text + Nbsp + QStringLiteral("»");
}


} // namespace

// These let the columns of the texts table hold the two types. The macro specialises a template of
// Qt's, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(AppFixture::Use)
Q_DECLARE_METATYPE(Probe)

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other test functions and runs none of them if it fails. A
    // build whose language did not come out as intended therefore stops here, without a failure
    // for every text.
    void initTestCase()
    {
        // The fonts and the style, as the program sets them up.
        SetUpApplication();
#if defined(VEXLORE_TEST_LANGUAGE_OPTION)
        // The language as the program takes it from "--language fr" (or "en"), before any
        // translation is installed, whatever the desktop's.
        const CommandLine commandLine = ReadCommandLine(
            {QStringLiteral("vexlore"), QStringLiteral("--language"), QLatin1String(French ? "fr" : "en")});
        // A command line could also be read as a request other than running the program. The
        // language is used only once this is settled.
        QCOMPARE(commandLine.request, CommandLine::Request::Run);
        languageSetUp = SetUpLanguage(ApplicationFolder(), commandLine.language);
        QCOMPARE(languageSetUp, TestLanguage);
#elif defined(VEXLORE_TEST_DESKTOP_LOCALE)
        // The language as the program chooses it, from the desktop's (LANG and the rest).
        languageSetUp = SetUpLanguage(std::filesystem::path(), std::nullopt);
        // Holds only when the environment the test is started in names the language of this build.
        // A French build started in an English environment stops here, so whatever runs the test
        // must set the locale.
        QCOMPARE(languageSetUp, TestLanguage);
#else
        // Like the program, which finds Qt's own French beside itself where the system has none.
        InstallTranslations(TestLanguage, ApplicationFolder());
#endif
    }

    // The rows describe one rule: the list is read in order, languages the program does not speak
    // are passed over, and the first English or French entry decides. "de-DE", "fr-FR" gives
    // French; "en-CA", "fr-CA" gives English because English comes first. If neither is found, the
    // result is English. The expected values are the same in both builds, since the list is passed
    // in.
    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");

        QTest::newRow("Quebec") << QStringList{"fr-CA", "fr", "en"} << Language::French;
        QTest::newRow("France") << QStringList{"fr-FR"} << Language::French;
        QTest::newRow("bare fr, underscore form") << QStringList{"fr", "fr_CA"} << Language::French;
        QTest::newRow("Canadian English") << QStringList{"en-CA", "fr-CA"} << Language::English;
        QTest::newRow("German first, then French") << QStringList{"de-DE", "fr-FR"} << Language::French;
        QTest::newRow("German only") << QStringList{"de-DE", "de"} << Language::English;
        QTest::newRow("Frisian is not French") << QStringList{"fy-NL"} << Language::English;
        QTest::newRow("C locale") << QStringList{"C"} << Language::English;
        QTest::newRow("nothing") << QStringList{} << Language::English;
    }

    void chooseLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        QCOMPARE(ChooseLanguage(uiLanguages), expected);
    }

    // The language as gettext chooses it: LC_ALL, LC_MESSAGES, then LANG name the locale; a C
    // locale means untranslated, whatever LANGUAGE says; otherwise LANGUAGE comes first.
    void languageFromTheEnvironment_data()
    {
        // Each setting is written as in a shell, and the test function splits it up. The first
        // three rows show that a codeset such as ".UTF-8" or a modifier such as "@euro" after the
        // language makes no difference.
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<Language>("expected");

        QTest::newRow("LANG=fr_CA.UTF-8") << QStringList{"LANG=fr_CA.UTF-8"} << Language::French;
        QTest::newRow("LANG=fr.UTF-8") << QStringList{"LANG=fr.UTF-8"} << Language::French;
        QTest::newRow("LANG=fr_FR@euro") << QStringList{"LANG=fr_FR@euro"} << Language::French;
        QTest::newRow("LC_ALL=C LANGUAGE=fr") << QStringList{"LC_ALL=C", "LANGUAGE=fr"} << Language::English;
        QTest::newRow("LANG=C.UTF-8 LANGUAGE=fr") << QStringList{"LANG=C.UTF-8", "LANGUAGE=fr"} << Language::English;
        QTest::newRow("LANG=POSIX LANGUAGE=fr") << QStringList{"LANG=POSIX", "LANGUAGE=fr"} << Language::English;
        QTest::newRow("LANGUAGE=fr:en LANG=en_US.UTF-8")
            << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << Language::French;
        // LANGUAGE may hold several languages separated by colons. German is passed over, and
        // French is found before the English of LANG is considered.
        QTest::newRow("LANGUAGE=de:fr LANG=en_US") << QStringList{"LANGUAGE=de:fr", "LANG=en_US"} << Language::French;
        QTest::newRow("LC_MESSAGES=fr_CA LANG=en_US") << QStringList{"LC_MESSAGES=fr_CA", "LANG=en_US"} << Language::French;
        QTest::newRow("LC_ALL=en_GB LC_MESSAGES=fr_FR") << QStringList{"LC_ALL=en_GB", "LC_MESSAGES=fr_FR"} << Language::English;
        // With no variable naming a locale, the locale counts as C, so LANGUAGE is not looked at.
        // That is why this row gives English where "LANGUAGE=fr:en" beside a real locale gives
        // French.
        QTest::newRow("LANGUAGE=fr alone") << QStringList{"LANGUAGE=fr"} << Language::English;
        QTest::newRow("nothing") << QStringList{} << Language::English;
    }

    void languageFromTheEnvironment()
    {
        QFETCH(QStringList, variables);
        QFETCH(Language, expected);
        // Stands in for the process's environment, so the rows neither depend on the real
        // variables nor change them. The name is what comes before the first "=", and the value is
        // everything after it, including any further "=". A variable that is not listed gives an
        // empty value.
        const auto variable = [&variables](const char* name) {
            for (const QString& setting : variables) {
                if (setting.section(u'=', 0, 0) == QLatin1String(name))
                    return setting.section(u'=', 1).toUtf8();
            }
            return QByteArray();
        };
        QCOMPARE(ChooseLanguage(GettextLanguages(variable)), expected);
    }

    // A failure met at start-up, before the translations are installed, is shown in the user's
    // language all the same, in a box captioned with the application title.
    void startFailureIsInTheLanguageAndCaptioned()
    {
        std::exception_ptr failure;
        try {
            FolderOfProgram("vexlore");
        } catch (...) {
            failure = std::current_exception();
        }
        QVERIFY(failure);
        SetUpApplication();
        FakePlatform fake;
        vexlore::DesktopServices boxes;
        vexlore::Platform platform{boxes, fake.programEnd, fake.links, fake.programs, fake.sysInfo, fake.clock, fake.files,
                                   fake.announcer};
        vexlore::RunHandler(platform, [&failure] { std::rethrow_exception(failure); });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        const QString caption = box->windowTitle();
        const QString text = box->text();
        QCOMPARE(fake.programEnd.statuses, QList<int>{});
        box->accept();

        QCOMPARE(caption, QStringLiteral("Vexlore"));
        QCOMPARE(text, French ? "Le dossier qui contient le programme est introuvable (le système a fourni " + Guillemets("vexlore")
                                    + "); sa liste et ses images ne peuvent donc pas être lues."
                              : QStringLiteral("The folder that holds the program could not be found (the system gave "
                                               "\"vexlore\"), so its list and pictures cannot be read."));
        QCOMPARE(fake.programEnd.statuses, QList<int>{vexlore::FailureExitStatus});
    }

    // Qt's own texts (message box buttons, the windows' system menu) follow the language.
    void qtOwnTexts()
    {
        // The context and source text are Qt's own and act as the key of the lookup, "&" included.
        // If no installed translation has that key, translate() gives the source text back, so the
        // English column holds without a translator and the French one needs Qt's catalogue.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 French ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
        QCOMPARE(QCoreApplication::translate("QMdiSubWindow", "&Close"),
                 French ? QStringLiteral("&Fermer") : QStringLiteral("&Close"));
    }

    void texts_data()
    {
        QTest::addColumn<AppFixture::Use>("use"); // a copy of the data for the rows that change it
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");

        QTest::newRow("main menu") << AppFixture::ReadOnly
            << Probe([](Program& p) { return p.main.MenuCaptions().join(u'|'); })
            << "Help|Learn 1|Learn 2|Self Test|About|Exit"
            << "Aide|Apprendre 1|Apprendre 2|Autoévaluation|À propos|Quitter";
        QTest::newRow("main window title, welcome window") << AppFixture::ReadOnly
            << Probe([](Program& p) { return p.main.window->windowTitle(); }) << "MDIForm1 - [Welcome]"
            << "MDIForm1 - [Bienvenue]";

        // Learn 1
        QTest::newRow("Learn 1: title and menu") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuField1");
            return p.main.window->windowTitle() + u'|' + p.main.MenuCaptions().join(u'|');
        }) << "MDIForm1 - [Form2]|Exit"
           << "MDIForm1 - [Form2]|Quitter";
        QTest::newRow("Learn 1: controls") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuField1");
            return p.Texts({"Label2", "Frame1", "Option1", "Option2", "Frame2", "Option3", "Option4", "Command1",
                            "Command2", "Command3"});
        }) << "Vexlore\nSelect Mode\nShow Name\nHide Name\nSelect Method\nAlphabetic\nRandom\nStart\nNext\nShow Name"
           << "Vexlore\nChoix du mode\nVoir le nom\nCacher le nom\nChoix de l’ordre\nDe A à Z\nAu hasard\n"
              "Débuter\nSuivant\nVoir le nom";
        QTest::newRow("Learn 1: Start") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuField1");
            p.Click("Command1");
            return p.LastMessage();
        }) << MessageText::ClickOnNext
           << "Cliquez sur SUIVANT pour continuer";
        QTest::newRow("Learn 1: end of an alphabetic run") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuField1");
            p.Click("Command1");
            for (int i = 0; i < 14; ++i)
                p.Click("Command2");
            return p.LastMessage();
        }) << MessageText::EndOfRun
           << "Appuyez sur Débuter pour continuer";
        QTest::newRow("Learn 1: end of a random run") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuField1");
            p.Click("Option4");
            p.Click("Command1");
            for (int i = 0; i < 14; ++i)
                p.Click("Command2");
            return p.LastMessage();
        }) << MessageText::EndOfRandomRun
           << "Appuyez sur Débuter pour continuer";

        // Learn 2
        QTest::newRow("Learn 2: controls") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnufield2");
            return p.Texts({"Label2", "Frame1", "Frame3", "Option3", "Option4", "Command4", "Command2"}) + u'|'
                   + p.main.MenuCaptions().join(u'|');
        }) << "Match Flag and Name\nProvince / Terratory\nMode\nAlphabetic\nRandom\nStart\nNext|Exit"
           << "Associez les paires\nProvince / Territoire\nMode\nDe A à Z\nAu hasard\nDébuter\nSuivant|"
              "Quitter";
        // Each flag's picture is named as the button beside it, which a click on it selects.
        QTest::newRow("Learn 2: names of the flags") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnufield2");
            QStringList names;
            for (const char* control : {"Image1_0", "Option1_0", "Image1_1", "Option1_1", "Image1_2", "Option1_2",
                                        "Image1_3", "Option1_3"})
                names << p.Control<QWidget>(control)->accessibleName();
            return names.join(u'|');
        }) << "Flag 1|Flag 1|Flag 2|Flag 2|Flag 3|Flag 3|Flag 4|Flag 4"
           << "Drapeau 1|Drapeau 1|Drapeau 2|Drapeau 2|Drapeau 3|Drapeau 3|Drapeau 4|Drapeau 4";
        QTest::newRow("Learn 2: a right pair") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnufield2");
            p.Click("Command4");
            p.Click("Command2");
            p.Click("Option1_0");
            const QString name = Tag(*p.Control<QLabel>("Image1_0"));
            for (const char* button : {"Option2_0", "Option2_1", "Option2_2", "Option2_3"}) {
                if (p.Text(button) == name)
                    p.Click(button);
            }
            return p.main.fake.messages.shown.join(u'|');
        }) << MessageText::ClickOnNext + "|" + MessageText::PairFound
           << "Cliquez sur SUIVANT pour continuer|Bonne réponse!";

        // Self Test
        QTest::newRow("Self Test: controls") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("xself");
            return p.Texts({"Label1", "Frame2", "Option3", "Option4", "Command1", "Command2"}) + u'|'
                   + p.main.MenuCaptions().join(u'|');
        }) << "Self Test\nMode\nAlphabetic\nRandom\nStart\nNext|Exit"
           << "Autoévaluation\nMode\nDe A à Z\nAu hasard\nDébuter\nSuivant|Quitter";
        QTest::newRow("Self Test: Start") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("xself");
            p.Click("Command1");
            return p.LastMessage();
        }) << MessageText::SelfTestStart
           << "Choisissez DE A À Z ou AU HASARD\r\n\r\n                    puis\r\n\r\n"
              "      cliquez sur SUIVANT pour continuer";
        QTest::newRow("Self Test: verdicts") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("xself");
            p.Click("Command2");
            const QString right = Tag(*p.Control<QLabel>("Image2"));
            QStringList verdicts;
            for (const char* button : {"Option5_0", "Option5_1", "Option5_2", "Option5_3"}) {
                if (p.Text(button) == right) {
                    p.Click(button);
                    verdicts.prepend(p.LastMessage());
                } else if (verdicts.size() < 2) {
                    p.Click(button);
                    verdicts.append(p.LastMessage());
                }
            }
            return verdicts.mid(0, 2).join(u'|');
        }) << MessageText::RightAnswer + "|" + MessageText::TryAgain
           << "             Bonne réponse!|Essayez encore";

        // Progress and score lines
        QTest::newRow("Learn 1: progress line") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuField1");
            p.Click("Command1");
            for (int i = 0; i < 5; ++i)
                p.Click("Command2");
            return p.Text("lblProgress");
        }) << "Flag 5 of 13"
           << "Drapeau 5 sur 13";
        QTest::newRow("Learn 2: page line and wrong tries") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnufield2");
            p.Click("Command4");
            p.Click("Command2");
            p.Click("Command2");
            QStringList lines{p.Text("lblPage"), p.Text("lblWrongTries")};
            p.Click("Option1_0");
            const QString name = Tag(*p.Control<QLabel>("Image1_0"));
            for (const char* button : {"Option2_0", "Option2_1", "Option2_2", "Option2_3"}) {
                if (p.Text(button) != name) {
                    p.Click(button);
                    lines << p.Text("lblWrongTries");
                }
            }
            return lines.join(u'|');
        }) << "Page 2 of 3|0 wrong tries|1 wrong try|2 wrong tries|3 wrong tries"
           << "Page 2 sur 3|0 essai manqué|1 essai manqué|2 essais manqués|3 essais manqués";
        QTest::newRow("Learn 2: wrong tries of the run") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnufield2");
            QStringList lines;
            for (int wrong = 1; wrong >= 0; --wrong) {
                p.Click("Command4");
                for (int page = 0; page < 3; ++page)
                    p.Click("Command2");
                p.Click("Option1_0");
                const QString name = Tag(*p.Control<QLabel>("Image1_0"));
                for (const char* button : {"Option2_0", "Option2_1", "Option2_2", "Option2_3"}) {
                    if (wrong > 0 && p.Text(button) != name) {
                        p.Click(button);
                        break;
                    }
                }
                p.Click("Command2");
                lines << p.Text("lblRunTries");
            }
            return lines.join(u'|');
        }) << "1 wrong try in the whole run|0 wrong tries in the whole run"
           << "1 essai manqué dans toute la série|0 essai manqué dans toute la série";
        QTest::newRow("Self Test: missed flags and practice rounds") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("xself");
            p.Click("Command1");
            QStringList lines;
            // Wrong at the second and third flags, right elsewhere.
            for (int k = 0; k < 13; ++k) {
                p.Click("Command2");
                if (k == 2)
                    lines << p.Text("lblLastFlag");
                p.ClickAnswer(k != 1 && k != 2);
            }
            lines << p.Text("lblMissed") << p.ListedFlags() << p.Text("cmdPractise");
            p.Click("cmdPractise");
            lines << p.LastMessage() << p.Text("lblMissed");
            // Round 1: the first flag missed again, the second right; round 2: right.
            for (int k = 0; k < 2; ++k) {
                p.Click("Command2");
                if (k == 0)
                    lines << p.Text("lblScore");
                p.ClickAnswer(k == 1);
            }
            lines << p.Text("lblScore") << p.Text("lblMissed");
            p.Click("cmdPractise");
            lines << p.Text("lblMissed");
            p.Click("Command2");
            p.ClickAnswer(true);
            lines << p.Text("lblScore") << p.Text("lblMissed");
            p.Click("Command2");
            lines << p.LastMessage();
            return lines.join(u'|');
        }) << QString::fromUtf8("The flag before was British Columbia.|To practise: 2 flags|British Columbia, Manitoba|"
                                "Practise Missed|") + MessageText::PractiseMissed
                  + QString::fromUtf8("|Practice round 1 · 2 flags left|Question 1 of 2 · 0 right at the first try|"
                                      "Practice round 1: 1 of 2 right at the first try|Still to practise: 1 flag|"
                                      "Practice round 2 · 1 flag left|Practice round 2: 1 of 1 right at the first try|"
                                      "Every flag of the run is learned.|") + MessageText::EndOfRun
           << QString::fromUtf8("Le drapeau précédent était Colombie-Britannique.|À revoir") + Nbsp
                  + QString::fromUtf8(": 2 drapeaux|Colombie-Britannique, Île-du-Prince-Édouard|Revoir les drapeaux manqués|"
                                      "Revoyez les drapeaux manqués, puis appuyez sur Débuter pour une nouvelle série.|"
                                      "Révision 1 · 2 drapeaux restants|Question 1 sur 2 · 0 bonne réponse du premier coup|"
                                      "Révision 1") + Nbsp + QString::fromUtf8(": 1 bonne réponse sur 2 du premier coup|Encore à revoir")
                  + Nbsp + QString::fromUtf8(": 1 drapeau|Révision 2 · 1 drapeau restant|Révision 2") + Nbsp
                  + QString::fromUtf8(": 1 bonne réponse sur 1 du premier coup|Tous les drapeaux de la série sont appris.|"
                                      "Appuyez sur Débuter pour continuer");
        QTest::newRow("Self Test: a run without a miss") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("xself");
            p.Click("Command1");
            for (int k = 0; k < 13; ++k) {
                p.Click("Command2");
                p.ClickAnswer(true);
            }
            return p.Text("lblScore") + u'|' + p.Text("lblMissed");
        }) << "Alphabetic, the learning order: 13 of 13 right at the first try|No flag missed."
           << QString::fromUtf8("De A à Z, l’ordre d’apprentissage") + Nbsp
                  + QString::fromUtf8(": 13 bonnes réponses sur 13 du premier coup|Aucun drapeau manqué.");

        // Help and About
        QTest::newRow("Help") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuHelp1");
            return p.main.Current()->windowTitle() + u'\n'
                   + p.Texts({"Label1", "Label3", "Label4", "Label5"}) + u'|' + p.main.MenuCaptions().join(u'|');
        }) << "Help 1 -- General Information\n1. This program is free: pass it on without charge.\n"
              "2. Other software is available at:  \n3. Designed by The Vexlore Project.\n"
              "4. Direct all questions to:|Exit"
           << "Aide 1 -- Renseignements généraux\n1. Ce logiciel est gratuit" + Nbsp + ": partagez-le sans frais.\n"
                  "2. Autres logiciels offerts à" + Nbsp + ":  \n3. Conçu par The Vexlore Project.\n"
                  "4. Adressez vos questions à" + Nbsp + ":|Quitter";
        QTest::newRow("About") << AppFixture::ReadOnly << Probe([](Program& p) {
            p.main.Trigger("mnuAbout");
            p.Click("cmdSysInfo");
            return p.main.Current()->windowTitle() + u'\n'
                   + p.Texts({"lblTitle", "lblVersion", "cmdOK", "cmdSysInfo", "lblDisclaimer"}) + u'|'
                   + p.LastMessage();
        }) << "About Vexlore\nVexlore\nVersion 1.0.0\nOK\n&System Info...\nThis program is protected by copyright. "
              "You may pass it on to others under the terms of its licence (MIT).|" + MessageText::SysInfoUnavailable
           << "À propos de Vexlore\nVexlore\nVersion 1.0.0\nOK\nInfo &système\nCe logiciel est protégé par le "
              "droit d’auteur. Vous pouvez le transmettre à d’autres selon sa licence (MIT).|"
              "L’information système n’est pas disponible pour le moment";

        // Failures: the quiz data's, made in plain C++, and the pictures'.
        QTest::newRow("no list") << AppFixture::Changed << Probe([](Program& p) {
            QFile::remove(p.app.FilePath(QStringLiteral("Provinces.txt")));
            QFile::remove(p.app.FilePath(QStringLiteral("Provinces_fr.txt")));
            p.main.Trigger("mnuField1");
            return p.LastFailure();
        }) << "The province list \"{app}/Provinces.txt\" could not be opened: File not found."
           << "Ni la liste des provinces " + Guillemets("{app}/Provinces_fr.txt") + " ni " + Guillemets("{app}/Provinces.txt")
                  + " n’ont pu être ouvertes" + Nbsp + ": Fichier non trouvé.";
        QTest::newRow("short list") << AppFixture::Changed << Probe([](Program& p) {
            for (const char* list : {"Provinces.txt", "Provinces_fr.txt"})
                p.app.WriteFile(QString::fromLatin1(list), "Alberta\n");
            p.main.Trigger("mnuField1");
            return p.LastFailure();
        }) << "The province list \"{app}/Provinces.txt\" holds only 1 name; it needs 13."
           << "La liste des provinces " + Guillemets("{app}/Provinces_fr.txt")
                  + " ne contient qu’un seul nom; il en faut 13.";
        QTest::newRow("missing picture") << AppFixture::Changed << Probe([](Program& p) {
            QFile::remove(p.app.FilePath(QStringLiteral("Pennox/Alberta.bmp")));
            p.main.Trigger("mnuField1");
            p.Click("Command1");
            p.Click("Command2");
            return p.LastFailure();
        }) << "The flag picture \"{app}/Pennox/Alberta.bmp\" could not be loaded: File not found."
           << "L’image du drapeau " + Guillemets("{app}/Pennox/Alberta.bmp") + " n’a pas pu être chargée" + Nbsp
                  + ": Fichier non trouvé.";
        // Reasons that are phrases of their own, translated inside the sentence.
        QTest::newRow("list is a folder") << AppFixture::Changed << Probe([](Program& p) {
            QFile::remove(p.app.FilePath(QStringLiteral("Provinces.txt")));
            QFile::remove(p.app.FilePath(QStringLiteral("Provinces_fr.txt")));
            QDir().mkpath(p.app.FilePath(QStringLiteral("Provinces.txt")));
            p.main.Trigger("mnuField1");
            return p.LastFailure();
        }) << "The province list \"{app}/Provinces.txt\" could not be opened: it is a folder."
           << "La liste des provinces " + Guillemets("{app}/Provinces.txt") + " n’a pas pu être ouverte" + Nbsp
                  + ": c’est un dossier.";
        QTest::newRow("picture in another format") << AppFixture::Changed << Probe([](Program& p) {
            p.app.WriteFile(QStringLiteral("Pennox/Alberta.bmp"), QByteArray("GIF89a") + QByteArray(64, '\0'));
            p.main.Trigger("mnuField1");
            p.Click("Command1");
            p.Click("Command2");
            return p.LastFailure();
        }) << "The flag picture \"{app}/Pennox/Alberta.bmp\" could not be loaded: Unsupported image format (a GIF "
              "picture; flag pictures are BMP, PNG or JPEG)."
           << "L’image du drapeau " + Guillemets("{app}/Pennox/Alberta.bmp") + " n’a pas pu être chargée" + Nbsp
                  + ": Format d’image non pris en charge (une image GIF; les images de drapeaux sont en BMP, en PNG ou en JPEG).";
#ifndef _WIN32
        // The system's reasons in the program's own words, whatever language the C library speaks.
        QTest::newRow("list is a loop of links") << AppFixture::Changed << Probe([](Program& p) {
            for (const char* list : {"Provinces.txt", "Provinces_fr.txt"}) {
                QFile::remove(p.app.FilePath(list));
                QFile::link(list, p.app.FilePath(list));
            }
            p.main.Trigger("mnuField1");
            return p.LastFailure();
        }) << "The province list \"{app}/Provinces.txt\" could not be opened: Too many levels of symbolic links."
           << "La liste des provinces " + Guillemets("{app}/Provinces_fr.txt") + " n’a pas pu être ouverte" + Nbsp
                  + ": Trop de niveaux de liens symboliques.";
#endif
    }

    void texts()
    {
        QFETCH(AppFixture::Use, use);
        QFETCH(Probe, probe);
        QFETCH(QString, english);
        QFETCH(QString, french);
        // Started only after the row's data is fetched, so each row has its own window, messages
        // and data folder.
        Program program(use);
        QString expected = French ? french : english;
#ifdef _WIN32
        // The program names a path with the platform's separators.
        static const QRegularExpression pathInApp(QStringLiteral("\\{app\\}[^\"\u00A0]*"));
        // Each path runs from {app} to the closing quotation mark or no-break space, and
        // {app}/Pennox/Alberta.bmp becomes {app}\\Pennox\\Alberta.bmp. The matches are taken from
        // the unchanged column while `expected` is altered, so the search does not run over a text
        // that changes under it.
        for (const QRegularExpressionMatch& path : pathInApp.globalMatch(French ? french : english))
            expected.replace(path.captured(), QDir::toNativeSeparators(path.captured()));
#endif
        QCOMPARE(probe(program), expected);
    }

    void resultLines_data()
    {
        // The order of the run: "a" alphabetic, "r" random, "m" alphabetic for six questions,
        // then random.
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        // The end shared by the French result lines. The count is 12 because the run below misses
        // its first question and no other.
        const QString frenchResult = Nbsp + QStringLiteral(": 12 bonnes réponses sur 13 du premier coup");
        QTest::newRow("alphabetic")
            << "a"
            << QString::fromUtf8("Alphabetic, the learning order · Question 2 of 13 · 1 right at the first try|"
                                 "Alphabetic, the learning order: 12 of 13 right at the first try|"
                                 "Last run: Alphabetic, the learning order: 12 of 13 right at the first try")
            << QString::fromUtf8("De A à Z, l’ordre d’apprentissage · Question 2 sur 13 · 1 bonne réponse du premier coup|"
                                 "De A à Z, l’ordre d’apprentissage") + frenchResult + QString::fromUtf8("|Dernière série") + Nbsp
                   + QString::fromUtf8(": De A à Z, l’ordre d’apprentissage") + frenchResult;
        QTest::newRow("random")
            << "r"
            << QString::fromUtf8("Random, the test · Question 2 of 13 · 1 right at the first try|"
                                 "Random, the test: 12 of 13 right at the first try|"
                                 "Last run: Random, the test: 12 of 13 right at the first try")
            << QString::fromUtf8("Au hasard, le test · Question 2 sur 13 · 1 bonne réponse du premier coup|Au hasard, le test")
                   + frenchResult + QString::fromUtf8("|Dernière série") + Nbsp + QString::fromUtf8(": Au hasard, le test") + frenchResult;
        QTest::newRow("mixed")
            << "m"
            << QString::fromUtf8("Alphabetic, the learning order · Question 2 of 13 · 1 right at the first try|"
                                 "Mixed, partly the learning order: 12 of 13 right at the first try|"
                                 "Last run: Mixed, partly the learning order: 12 of 13 right at the first try")
            << QString::fromUtf8("De A à Z, l’ordre d’apprentissage · Question 2 sur 13 · 1 bonne réponse du premier coup|"
                                 "Mêlé, en partie l’ordre d’apprentissage") + frenchResult + QString::fromUtf8("|Dernière série") + Nbsp
                   + QString::fromUtf8(": Mêlé, en partie l’ordre d’apprentissage") + frenchResult;
    }

    // The score and result lines name the order of the run: Random is the test, Alphabetic the
    // learning order; the result stays as the last run's after Start.
    void resultLines()
    {
        QFETCH(QString, order);
        QFETCH(QString, english);
        QFETCH(QString, french);
        Program p;
        p.main.Trigger("xself");
        // Random must be chosen before Start here, so that the whole run counts as random.
        if (order == QStringLiteral("r"))
            p.Click("Option4");
        p.Click("Command1");
        QStringList lines;
        for (int k = 0; k < 13; ++k) {
            // Questions 1 to 6 have been asked by now (k from 0 to 5), and the change takes effect
            // from the seventh. The score line gathered at the second question still says
            // alphabetic, and only the result line says mixed.
            if (k == 6 && order == QStringLiteral("m"))
                p.Click("Option4");
            p.Click("Command2");
            p.ClickAnswer(k != 0);
            // Two questions are answered by then, the first wrongly, which gives "Question 2 of 13
            // · 1 right".
            if (k == 1)
                lines << p.Text("lblScore");
        }
        lines << p.Text("lblScore");
        // A new start moves the result to the other label, where it is marked as the last run's.
        // It is read before any question of the new run is asked.
        p.Click("Command1");
        lines << p.Text("lblMissed");
        QCOMPARE(lines.join(u'|'), French ? french : english);
    }

    // A Learn 1 run shows the names of the language's list in its order, each with its own flag.
    void learn1ShowsTheNamesOfTheLanguage()
    {
        Learn1Run run;
        // Compares the whole list at once, so the number of names and their order are checked too.
        QCOMPARE(run.names, Names());
        for (int i = 0; i < run.names.size(); ++i) {
            // The file is found by the name in the language of the build, so a French name must
            // have a picture under that very name, accents included.
            const QImage expected(run.program.app.FilePath("Pennox/" + Names()[i] + ".bmp"));
            QVERIFY2(!expected.isNull(), qPrintable(Names()[i]));
            // Images are equal only if their formats and sizes agree too. The pixmap on screen may
            // hold its pixels in another format than the file, so the file's picture is converted
            // to it before comparing.
            QVERIFY2(run.pictures[i] == expected.convertToFormat(run.pictures[i].format()), qPrintable(Names()[i]));
        }
    }

    // Without the French list, French reads the English one, and nothing fails.
    void missingFrenchListReadsTheEnglishOne()
    {
        // The French list is removed from the copy after the program has started but before Learn
        // 1 opens and reads it. In the English build the removal makes no difference.
        Learn1Run run([](Program& p) { QFile::remove(p.app.FilePath(QStringLiteral("Provinces_fr.txt"))); });
        QCOMPARE(run.names, DefaultNames);
        QVERIFY(run.program.main.fake.messages.failures.isEmpty());
    }

    // Every text the windows show fits its control whole, in the fonts the program uses: the
    // fixed texts as the windows hold them in this language, and every name of the language's
    // list in each control that shows names.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("nameControls"); // the controls that show a name of the list
        // An empty command stands for the window that is open when the program starts.
        QTest::newRow("Welcome") << QString() << QString();
        QTest::newRow("Help") << "mnuHelp1" << QString();
        QTest::newRow("About") << "mnuAbout" << QString();
        QTest::newRow("Learn 1") << "mnuField1" << "^Label1$";
        // Matches eight controls: the four labels that show a name once its pair is found and the
        // four buttons that offer the names. The anchors keep out controls whose names merely
        // contain one of these.
        QTest::newRow("Learn 2") << "mnufield2" << "^(Label1|Option2)_[0-3]$";
        QTest::newRow("Self Test") << "xself" << "^Option5_[0-3]$";
    }

    void everyTextFits()
    {
        QFETCH(QString, command);
        QFETCH(QString, nameControls);
        Program program;
        MainWindowDriver& main = program.main;
        if (!command.isEmpty())
            main.Trigger(qPrintable(command));
        QWidget* form = main.Current()->widget();

        QStringList names;
        // Taken from the quiz as the program loaded it, so the names tried are those the windows
        // can show in this language.
        for (const std::string& name : main.window->Quiz().ProvinceNames)
            names << QString::fromStdString(name);
        const QRegularExpression showsNames(nameControls.isEmpty() ? QStringLiteral("^$") : nameControls);

#ifdef _WIN32
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt's offscreen platform on Windows finds no system fonts (it reads Qt's own lib/fonts "
                  "folder only), so its text sizes are not those of a Windows screen");
#endif
        QStringList misfits;
        int checked = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            QStringList texts{TextOf(*control)};
            // A control shows one name at a time, and which one depends on the shuffle. Trying the
            // whole list in each such control makes the result independent of the order drawn.
            if (!nameControls.isEmpty() && showsNames.match(control->objectName()).hasMatch())
                texts << names;
            for (const QString& text : texts) {
                if (text.isEmpty())
                    continue;
                // Counts the texts measured, so that a window in which no text was found fails and
                // does not pass for want of anything to check.
                ++checked;
                const QString misfit = Misfit(*control, text);
                if (!misfit.isEmpty())
                    misfits << misfit;
            }
        }
        QVERIFY(checked > 0);
        // The misfits are gathered and reported together, so one run shows every text that needs
        // more room.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n"))));
    }

    // The progress, score and result lines, the flags listed to practise and Practise Missed
    // fit at their longest, in the language.
    void progressLinesFit()
    {
#ifdef _WIN32
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt's offscreen platform on Windows finds no system fonts");
#endif
        Program program;
        QStringList misfits;
        QStringList lines;
        QSet<QString> checked;
        const QStringList controls{"lblProgress", "lblPage",   "lblWrongTries", "lblRunTries", "lblScore",
                                   "lblMissed",   "lblLastFlag", "cmdPractise",  "lstMissed"};
        // The function is called back with a window while its longest lines are on screen. The
        // measuring has to happen inside it, since later steps replace those lines.
        ShowLongestLines(program.main, [&](QWidget& window) {
            for (const QString& name : controls) {
                auto* control = window.findChild<QWidget*>(name);
                // The names belong to controls of three different windows, so most are absent from
                // any one of them. The comparison after the walk makes sure that none stayed
                // absent throughout.
                if (!control)
                    continue;
                QStringList texts{TextOf(*control)};
                // TextOf has no case for a list, so its entry is replaced by the names of the
                // items. Their places in the grid are checked by ListMisfit, and the names are
                // then measured like other texts as well.
                if (auto* list = qobject_cast<QListWidget*>(control)) {
                    texts.clear();
                    for (int i = 0; i < list->count(); ++i)
                        texts << list->item(i)->text();
                    const QString misfit = ListMisfit(*list);
                    if (!misfit.isEmpty())
                        misfits << misfit;
                }
                for (const QString& text : texts) {
                    if (text.isEmpty())
                        continue;
                    // Noted only after empty texts are skipped, so a control counts as checked
                    // once it has really shown something.
                    checked << name;
                    lines << text;
                    const QString misfit = Misfit(*control, text);
                    if (!misfit.isEmpty())
                        misfits << misfit;
                }
            }
        });
        // Fails if a control was never seen with a text, for instance after being renamed, which
        // the loop above would pass over silently.
        QCOMPARE(checked, QSet<QString>(controls.begin(), controls.end()));
        // The callback can meet the same control with the same text more than once.
        misfits.removeDuplicates();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        QCOMPARE(program.main.fake.messages.failures, QStringList());
        const QString all = lines.join(u'\n');
        // The names and phrases that are longest in French must really have been on screen;
        // otherwise the lines could fit merely because shorter ones were shown.
        if (French) {
            QVERIFY2(all.contains(QStringLiteral("Drapeau 13 sur 13")), qPrintable(all));
            QVERIFY2(all.contains(QStringLiteral("Mêlé, en partie")), qPrintable(all));
            QVERIFY2(all.contains(QStringLiteral("Terre-Neuve-et-Labrador")), qPrintable(all));
        }
    }

private:
    // Learn 1 in alphabetic mode from Start to its thirteenth flag: the names and pictures shown.
    struct Learn1Run {
        // Given a `prepare`, the run works on a copy of the data, since that function is there to
        // change files; without one it reads the data in place.
        explicit Learn1Run(const std::function<void(Program&)>& prepare = {})
            : program(prepare ? AppFixture::Changed : AppFixture::ReadOnly)
        {
            // Must come before the window is opened, because opening it reads the list. A change
            // made afterwards would not reach the names shown.
            if (prepare)
                prepare(program);
            program.main.Trigger("mnuField1");
            program.Click("Command1");
            // Stops at the thirteenth flag. One more click would end the run and show a message in
            // place of another flag.
            for (int i = 0; i < 13; ++i) {
                program.Click("Command2");
                names << program.Text("Label1");
                pictures << program.Control<QLabel>("Image2")->pixmap().toImage();
            }
        }

        Program program;
        QStringList names;
        QList<QImage> pictures;
    };
};

// Creates the application object and runs the private slots as tests. Qt finds them through the
// class's meta-object, and because the class is declared in this source file, its generated code
// has to be included below.
QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
