#pragma once

#include "quiz_data/session_record.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <string>

namespace vexlore {

class FlagPictures;

// The session's Self Test results as one web page that stands alone, for a teacher to read,
// print or receive as a file.
class ResultsPage {
    Q_DECLARE_TR_FUNCTIONS(vexlore::ResultsPage)

public:
    explicit ResultsPage(FlagPictures& pictures);

    // The page of `session` saved at `now`, in UTF-8 and in the user's language: the pupil's name
    // and the date, then each run and practice round in the order they ended, with the time it
    // ended, its order, its direction, its score and the flags it missed, each as a picture
    // inside the page beside its name. Every text of the pupil's or the list's is escaped, so it
    // shows as typed, never as markup. Throws the pictures' Failure.
    QByteArray Html(const SessionRecord& session, const QDateTime& now);

    // The name proposed for the page's file: "Vexlore results - NAME - DATE.html", the date as
    // year-month-day, without the name's part when there is no name; a character that a file's
    // name cannot hold on some system becomes "_".
    static QString FileName(const std::string& pupilName, QDate date);

private:
    // The flag of `name` as a PNG picture written inside the page.
    QString FlagImage(const std::string& name);

    FlagPictures& m_pictures;
};

} // namespace vexlore
