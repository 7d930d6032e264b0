#pragma once

#include <QList>
#include <QString>

class DbModel;

// The playlist's order as the "userselectListSort" setting chooses it, and
// the sort page's choice that shows it. Missing and unknown settings give
// the default, newest recording first.
class SortOrder
{
public:
    enum Choice { NameAscending = 1, NameDescending = 2, TimeAscending = 3, TimeDescending = 4 };

    static SortOrder fromSetting(int setting);
    // The sort page's button (1 to 4) for the order the list is in.
    Choice choice() const { return m_choice; }
    // "recordedAt" or "fileName", as FileModel::sortListData takes it.
    QString criterion() const;
    bool ascending() const;

    // Sorts in place by fileName, by "time" (the addition) or by
    // "recordedAt" (the recording's start; the addition for a row whose
    // start is unknown). Equal recording times, which
    // the channel files of one recording share, keep file name order; other
    // equal keys keep path order, so every order is reproducible.
    static void sort(QList<DbModel *> &rows, const QString &criterion, bool ascending);

private:
    explicit SortOrder(Choice choice)
        : m_choice(choice)
    {
    }
    Choice m_choice;
};
