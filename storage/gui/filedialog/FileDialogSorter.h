#pragma once
// CFileDialogSorter: the rows of the file dialog's folder model as the dialog lists them,
// the files its item filter hides left out, folders first and the rest by the chosen
// column; that may be one of the dialog's added columns (identity, status), by which it
// sorts its name column's rows. It knows the folder model's columns only: the added
// columns are CFileDialogModel's.

#include <QSortFilterProxyModel>

class CFileDialogModel;

class CFileDialogSorter : public QSortFilterProxyModel {
public:
    explicit CFileDialogSorter(const CFileDialogModel& dialogModel);

    // Sorts by the dialog model's column, an added one too.
    void SortBy(int column, Qt::SortOrder order);
    // The item filter is asked again for every row.
    void FilterAgain() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const CFileDialogModel& m_dialogModel;
    int m_addedSortColumn = -1;
};
