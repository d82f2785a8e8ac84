#pragma once
// Who fills in a questionnaire and for which object: the same six fields on
// every questionnaire.

#include <QString>

namespace questionnaires {

struct CustomerEntries {
    QString organisation;
    QString head;
    QString filledBy; // name and position of whoever fills in the list
    QString phone;
    QString objectName;
    QString objectAddress;
};

} // namespace questionnaires
