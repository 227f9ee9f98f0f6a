#include "quiz_data/self_test_core.h"

#include "quiz_data/flag_likeness.h"
#include "quiz_data/quiz_state.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vexlore {

namespace {

// From this question on, the alphabetic wrong answers are taken from a fixed place in the list,
// because the three positions after the right one would run past its end.
constexpr int FirstFixedAlphabeticQuestion = 10;
constexpr int FixedAlphabeticBase = 4;

// From this question on, the random wrong answers are taken from the first slots of the order:
// counting on from the question's own slot would reach past the order's last slot.
constexpr int FirstFixedRandomQuestion = 7;

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// Each name of the list once, but `right`, in list order: the wrong answers a practice
// question draws from.
std::vector<std::string> OtherNames(const QuizState& quiz, const std::string& right)
{
    std::vector<std::string> others;
    for (int i = 0; i < QuizState::ListLength; ++i) {
        const std::string& name = quiz.ProvinceNames.at(At(i));
        if (name != right && std::find(others.begin(), others.end(), name) == others.end())
            others.push_back(name);
    }
    return others;
}

} // namespace

SelfTestCore::SelfTestCore(QuizState& quiz, const FlagLikeness& likeness)
    : m_quiz(quiz), m_likeness(likeness), m_watch(quiz)
{
}

void SelfTestCore::Load()
{
    m_quiz.ShuffleChoices();
    m_quiz.ReadProvinceList("/provinces.txt");
}

void SelfTestCore::Start()
{
    m_quiz.ShuffleProvinces();
    m_quiz.ShuffleChoices();
    m_quiz.AlphaCount = -1;
    m_quiz.RandomCount = -1;
    LeaveRun();
    m_onScreen.clear();
}

SelfTestCore::Step SelfTestCore::Next(Order order, QuestionDirection direction)
{
    Step step;
    if (Practising()) {
        if (!m_watch.BeganElsewhere()) {
            step.practice = true;
            step.question = AskPracticeQuestion();
            return step;
        }
        // Another window's Start has begun a new run: the round ends, and Next goes on from the
        // counter as in a run.
        LeaveRun();
        step.left = Left::Round;
    }
    bool left = false;
    step.question = AskRunQuestion(order, direction, left);
    if (left)
        step.left = Left::Run;
    return step;
}

std::optional<SelfTestCore::Question> SelfTestCore::AskRunQuestion(Order order, QuestionDirection direction, bool& left)
{
    // "12 or more" rather than "12": another window may have moved the counter past the list.
    if (m_quiz.AlphaCount >= QuizState::LastPosition)
        return std::nullopt;

    // Seen before this Next moves the counter on.
    const bool startedElsewhere = m_watch.BeganElsewhere();
    const auto& names = m_quiz.ProvinceNames;
    const auto& choices = m_quiz.ChoiceOrder;
    Question question;
    if (order != Order::Random) {
        ++m_quiz.AlphaCount;
        question.name = names.at(At(m_quiz.AlphaCount));
        int p = m_quiz.AlphaCount >= FirstFixedAlphabeticQuestion ? FixedAlphabeticBase : m_quiz.AlphaCount;
        question.captions.at(At(choices.at(0))) = question.name;
        for (std::size_t n = 1; n <= 3; ++n) {
            ++p;
            question.captions.at(At(choices.at(n))) = names.at(At(p));
        }
    } else {
        m_quiz.ShuffleChoices();
        // Random mode advances the alphabetic counter too: it is this window's one counter.
        ++m_quiz.AlphaCount;
        question.name = names.at(At(m_quiz.RandomOrder.at(At(m_quiz.AlphaCount))));
        question.captions.at(At(choices.at(0))) = question.name;
        // The wrong answers sit 1, 3 and 6 slots after the question's own; none of them is
        // the question's slot, and none reaches past the last slot of the order.
        int q = m_quiz.AlphaCount >= FirstFixedRandomQuestion ? 0 : m_quiz.AlphaCount;
        for (std::size_t n = 1; n <= 3; ++n) {
            q += static_cast<int>(n);
            question.captions.at(At(choices.at(n))) = names.at(At(m_quiz.RandomOrder.at(At(q))));
        }
    }
    question.direction = direction;
    left = CountRunQuestion(question.name, order, direction, startedElsewhere);
    question.before = PutOnScreen(question.name);
    question.score = RunScore();
    m_asked = question.name;
    m_askedDirection = direction;
    m_captions = question.captions;
    return question;
}

std::optional<SelfTestCore::Question> SelfTestCore::AskPracticeQuestion()
{
    if (m_practice.shown >= PracticeQuestions())
        return std::nullopt;
    Question question;
    question.name = m_practiceNames.at(At(m_practice.shown));
    const auto askedAs = m_askedAs.find(question.name);
    question.direction = askedAs != m_askedAs.end() ? askedAs->second : m_askedDirection;
    CountQuestion(m_practice, question.name);

    // The other names of the list in an order drawn for this question, and a place for each of
    // the four answers, from the program's generator into this round's own slots.
    const std::vector<std::string> names = OtherNames(m_quiz, question.name);
    std::vector<int> pick(names.size());
    m_quiz.ShuffleInto(pick);
    std::vector<std::string> others;
    for (const int i : pick)
        others.push_back(names.at(At(i)));
    std::array<int, Answers> places{};
    m_quiz.ShuffleInto(places);
    const std::vector<std::string> wrong = PracticeWrongAnswers(question.name, others);
    question.captions.at(At(places[0])) = question.name;
    for (std::size_t n = 1; n < places.size(); ++n) {
        // A list of fewer than four different names repeats the others, or the right one.
        question.captions.at(At(places[n])) = wrong.empty() ? question.name : wrong.at((n - 1) % wrong.size());
    }
    question.before = PutOnScreen(question.name);
    question.score = PracticeScore();
    m_asked = question.name;
    m_askedDirection = question.direction;
    m_captions = question.captions;
    return question;
}

std::vector<std::string> SelfTestCore::PracticeWrongAnswers(const std::string& name,
                                                            const std::vector<std::string>& others) const
{
    std::vector<std::string> wrong;
    auto take = [&wrong, &others](const std::string& answer) {
        // Only a name of the list's others, each once.
        if (wrong.size() < static_cast<std::size_t>(Answers - 1) && std::find(others.begin(), others.end(), answer) != others.end()
            && std::find(wrong.begin(), wrong.end(), answer) == wrong.end()) {
            wrong.push_back(answer);
        }
    };
    for (const std::string& confusion : ConfusionsOf(name))
        take(confusion);

    // The nearest first; of flags as near, the one first in the list.
    std::vector<std::pair<double, std::string>> nearest;
    for (int i = 0; i < QuizState::ListLength; ++i) {
        const std::string& other = m_quiz.ProvinceNames.at(At(i));
        if (other != name)
            nearest.emplace_back(m_likeness.Distance(name, other), other);
    }
    std::stable_sort(nearest.begin(), nearest.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The nearest ones, whether or not the pupil took them for it already.
    for (std::size_t i = 0; i < nearest.size() && i < static_cast<std::size_t>(LookAlikes); ++i)
        take(nearest[i].second);
    for (const std::string& other : others)
        take(other);
    return wrong;
}

bool SelfTestCore::Verdict(int place) const
{
    return m_captions.at(At(place)) == m_asked;
}

bool SelfTestCore::Choose(int place)
{
    const bool right = Verdict(place);
    if (!right && !m_asked.empty()) {
        std::vector<std::string>& taken = m_confusions[m_asked];
        const std::string& answer = m_captions.at(At(place));
        if (std::find(taken.begin(), taken.end(), answer) == taken.end())
            taken.push_back(answer);
    }
    return right;
}

std::vector<std::string> SelfTestCore::ConfusionsOf(const std::string& name) const
{
    const auto found = m_confusions.find(name);
    return found != m_confusions.end() ? found->second : std::vector<std::string>();
}

void SelfTestCore::LeaveRun()
{
    if (m_run.finished)
        m_lastRun = Run();
    m_run = {};
    m_runAlphabetic = false;
    m_runRandom = false;
    m_runNamed = false;
    m_runFound = false;
    m_askedAs.clear();
    m_confusions.clear();
    m_watch.Clear();
    m_toPractise.clear();
    m_practiceNames.clear();
    m_practiceNumber = 0;
    m_practice = {};
}

bool SelfTestCore::CountRunQuestion(const std::string& name, Order order, QuestionDirection direction,
                                    bool startedElsewhere)
{
    // A run asks each flag once: after another window's Start, a new run begins.
    const bool leave = m_run.finished || startedElsewhere;
    if (leave)
        LeaveRun();
    m_watch.Note();
    if (order != Order::Random)
        m_runAlphabetic = true;
    if (order != Order::Alphabetic)
        m_runRandom = true;
    if (direction == QuestionDirection::NameTheFlag)
        m_runNamed = true;
    else
        m_runFound = true;
    m_askedAs[name] = direction;
    CountQuestion(m_run, name);
    return leave;
}

SelfTestCore::Counted SelfTestCore::CountAnswer(bool right)
{
    if (right)
        m_onScreenFound = true;
    Round& round = Practising() ? m_practice : m_run;
    if (round.shown == 0 || round.answered || round.finished)
        return Counted::No;
    round.answered = true;
    if (right)
        ++round.right;
    else
        Miss(round);

    if (!Practising()) {
        m_lastRun.reset();
        if (QuestionsLeft() > 0)
            return Counted::RunGoesOn;
        FinishRun();
        return Counted::RunEnded;
    }
    if (m_practice.shown != PracticeQuestions())
        return Counted::PracticeGoesOn;
    FinishPractice();
    return Counted::PracticeEnded;
}

bool SelfTestCore::EndRun()
{
    // A run whose last question went unanswered, or that another window ended, ends here.
    if (m_run.shown == 0 || m_run.finished)
        return false;
    FinishRun();
    return true;
}

void SelfTestCore::BeginPractice()
{
    m_onScreen.clear();
    std::vector<int> order(m_toPractise.size());
    m_quiz.ShuffleInto(order);
    m_practiceNames.clear();
    for (const int i : order)
        m_practiceNames.push_back(m_toPractise.at(At(i)));
    m_practice = {};
    ++m_practiceNumber;
}

bool SelfTestCore::Practise()
{
    // The flags to practise are the run's, and so is the round: after another window's Start
    // they belong to a run left behind, as they would at this window's own Start.
    if (!m_watch.BeganElsewhere())
        return true;
    LeaveRun();
    return false;
}

bool SelfTestCore::EndPractice()
{
    if (m_practice.finished)
        return false;
    FinishPractice();
    return true;
}

std::optional<std::string> SelfTestCore::PutOnScreen(const std::string& name)
{
    std::optional<std::string> missed;
    if (!m_onScreen.empty() && !m_onScreenFound)
        missed = m_onScreen;
    m_onScreen = name;
    m_onScreenFound = false;
    return missed;
}

SelfTestCore::Result SelfTestCore::Run() const
{
    const Order order = m_runAlphabetic && m_runRandom ? Order::Mixed
                        : m_runAlphabetic              ? Order::Alphabetic
                                                       : Order::Random;
    const Direction direction = m_runNamed && m_runFound ? std::nullopt
                                : m_runFound                ? Direction(QuestionDirection::FindTheFlag)
                                                            : Direction(QuestionDirection::NameTheFlag);
    return {order, direction, {m_run.shown, m_run.right}};
}

SelfTestCore::Score SelfTestCore::RunScore() const
{
    const Result run = Run();
    return {run.order, run.direction, run.count, m_run.shown + QuestionsLeft()};
}

std::vector<std::string> SelfTestCore::Listed() const
{
    if (Practising() && !m_practice.finished)
        return {};
    return m_toPractise;
}

SelfTestCore::Score SelfTestCore::PracticeScore() const
{
    return {std::nullopt, PracticeDirection(), Practice(), PracticeQuestions()};
}

SelfTestCore::Direction SelfTestCore::PracticeDirection() const
{
    bool named = false;
    bool found = false;
    for (const std::string& name : m_practiceNames) {
        const auto askedAs = m_askedAs.find(name);
        if ((askedAs != m_askedAs.end() ? askedAs->second : m_askedDirection) == QuestionDirection::FindTheFlag)
            found = true;
        else
            named = true;
    }
    if (named && found)
        return std::nullopt;
    return found ? QuestionDirection::FindTheFlag : QuestionDirection::NameTheFlag;
}

void SelfTestCore::Miss(Round& round)
{
    round.answered = true;
    if (std::find(round.missed.begin(), round.missed.end(), round.current) == round.missed.end())
        round.missed.push_back(round.current);
}

void SelfTestCore::CountQuestion(Round& round, const std::string& name)
{
    if (round.shown > 0 && !round.answered)
        Miss(round);
    ++round.shown;
    round.answered = false;
    round.current = name;
}

int SelfTestCore::QuestionsLeft() const
{
    return std::max(QuizState::LastPosition - m_quiz.AlphaCount, 0);
}

void SelfTestCore::FinishRun()
{
    if (!m_run.answered)
        Miss(m_run);
    m_run.finished = true;
    m_toPractise = m_run.missed;
}

void SelfTestCore::FinishPractice()
{
    if (!m_practice.answered)
        Miss(m_practice);
    m_practice.finished = true;
    // The next round asks only the flags this one missed, in the run's order.
    std::erase_if(m_toPractise, [this](const std::string& name) {
        return std::find(m_practice.missed.begin(), m_practice.missed.end(), name) == m_practice.missed.end();
    });
}

} // namespace vexlore
