/*
 * Exposes only the services near the visible part of a grid as a list model, so a long category
 * does not need a tile for each service. Changes to the view or grid measures reach follow(),
 * which asks rowsWithin() for the index range and lets show() move the window there with row
 * removals and insertions. A new source or category goes through rebuild(), which empties the
 * window first. The window is the half-open range from m_first to m_last, and model row r stands
 * for service m_first + r.
 */
#include "ui/service/service_window.h"

#include <QCborMap>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// A service's text field, blank unless it is a string (the fallback of a mistyped field;
// the record was named in the load's warnings already).
QString serviceText(const QCborValue &record, QLatin1String key)
{
    if (!record.isMap())
        return {};
    const QCborValue v = record.toMap().value(key);
    return v.isString() ? v.toString() : QString();
}

} // namespace

ServiceWindow::ServiceWindow(QObject *parent) : QAbstractListModel(parent) {}

int ServiceWindow::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_last - m_first;
}

// Null when there is no model or the category is out of range. The pointer leads into the model's
// own items, so it is fetched anew on each use and not kept.
const QCborArray *ServiceWindow::services() const
{
    if (!m_categories || m_category < 0 || m_category >= m_categories->count())
        return nullptr;
    return &m_categories->items().at(m_category).categoryData;
}

int ServiceWindow::serviceCount() const
{
    const QCborArray *s = services();
    // Rows are counted in int, so a larger array is cut to INT_MAX.
    return s ? static_cast<int>(std::min<qsizetype>(s->size(), INT_MAX)) : 0;
}

QVariant ServiceWindow::data(const QModelIndex &index, int role) const
{
    const QCborArray *s = services();
    if (!s || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int service = m_first + index.row();
    // The source can shrink before rebuild() has run, leaving the window past its end for a
    // moment.
    if (service >= s->size())
        return {};
    switch (role) {
    case ServiceIndexRole:
        return service;
    case ImgRole:
        return serviceText(s->at(service), QLatin1String("img"));
    case TitleRole:
    case Qt::DisplayRole:
        return serviceText(s->at(service), QLatin1String("title"));
    default:
        return {};
    }
}

QHash<int, QByteArray> ServiceWindow::roleNames() const
{
    return {{ServiceIndexRole, "serviceIndex"}, {ImgRole, "img"}, {TitleRole, "title"}};
}

void ServiceWindow::setCategories(CategoryListModel *categories)
{
    if (m_categories == categories)
        return;
    // Without this, resets of the former model would go on rebuilding the window.
    if (m_categories)
        disconnect(m_categories, nullptr, this, nullptr);
    m_categories = categories;
    if (m_categories)
        connect(m_categories, &QAbstractItemModel::modelReset, this, &ServiceWindow::rebuild);
    rebuild();
}

void ServiceWindow::setCategory(int category)
{
    if (m_category == category)
        return;
    m_category = category;
    rebuild();
}

// The source changed under the window: every tile goes, and the window is made again.
void ServiceWindow::rebuild()
{
    beginResetModel();
    // Set between begin and end, so views see an empty model before follow() inserts the new rows.
    m_first = m_last = 0;
    endResetModel();
    emit sourceChanged();
    emit windowChanged();
    follow();
}

void ServiceWindow::setViewTop(double top)
{
    if (m_viewTop == top)
        return;
    m_viewTop = top;
    emit layoutChanged();
    follow();
}

void ServiceWindow::setViewHeight(double height)
{
    if (m_viewHeight == height)
        return;
    m_viewHeight = height;
    emit layoutChanged();
    follow();
}

void ServiceWindow::setStride(double stride)
{
    if (m_stride == stride)
        return;
    m_stride = stride;
    emit layoutChanged();
    follow();
}

void ServiceWindow::setColumns(int columns)
{
    if (m_columns == columns)
        return;
    m_columns = columns;
    emit layoutChanged();
    follow();
}

void ServiceWindow::follow()
{
    // The band reaches one view height beyond each edge, so tiles exist before they scroll in: top
    // 600 and height 400 cover 200 to 1400.
    const auto [first, last] = rowsWithin(m_viewTop - m_viewHeight, m_viewTop + 2 * m_viewHeight, m_stride,
                                          m_columns, serviceCount());
    show(first, last);
}

void ServiceWindow::show(int first, int last)
{
    const int count = serviceCount();
    first = std::clamp(first, 0, count);
    // Clamped against the adjusted first, so the range cannot turn negative.
    last = std::clamp(last, first, count);
    if (first == m_first && last == m_last)
        return;
    // Ranges that merely touch count as separate, and an empty window has no tiles worth keeping.
    if (first >= m_last || last <= m_first || m_first == m_last) {
        // No overlap: the old tiles go, the new ones come.
        if (m_last > m_first) {
            beginRemoveRows({}, 0, m_last - m_first - 1);
            m_first = m_last = first;
            endRemoveRows();
        }
        m_first = m_last = first;
        if (last > first) {
            beginInsertRows({}, 0, last - first - 1);
            m_last = last;
            endInsertRows();
        }
        emit windowChanged();
        return;
    }
    // Overlap: trim and extend at the two ends, so the tiles in between stay.
    if (first > m_first) {
        // Row numbers are relative to the window and m_first moves between begin and end, so
        // rowCount() is right once the views are told. Going from 6..30 to 9..33, ends excluded,
        // removes rows 0 to 2 here and later inserts rows 21 to 23.
        beginRemoveRows({}, 0, first - m_first - 1);
        m_first = first;
        endRemoveRows();
    }
    if (last < m_last) {
        // Relies on m_first being up to date from the step above; the insertions below likewise
        // count from the trimmed window.
        beginRemoveRows({}, last - m_first, m_last - m_first - 1);
        m_last = last;
        endRemoveRows();
    }
    if (first < m_first) {
        beginInsertRows({}, 0, m_first - first - 1);
        m_first = first;
        endInsertRows();
    }
    if (last > m_last) {
        beginInsertRows({}, m_last - m_first, last - m_first - 1);
        m_last = last;
        endInsertRows();
    }
    emit windowChanged();
}

// Turns a vertical band into service indices, widened to whole grid rows. The result is half-open,
// and {0, 0} means nothing to show, as before the grid has been measured.
QPair<int, int> ServiceWindow::rowsWithin(double top, double bottom, double stride, int columns, int count)
{
    // The negated comparisons also reject NaN, for which stride <= 0 would be false.
    if (count <= 0 || columns <= 0 || !(stride > 0) || !(bottom > top) || !std::isfinite(top) ||
        !std::isfinite(bottom))
        return {0, 0};
    const double rows = std::ceil(double(count) / columns);
    // Clamped while still double, so a far scroll offset cannot overflow the conversion to int.
    const double firstRow = std::clamp(std::floor(top / stride), 0.0, rows);
    const double lastRow = std::clamp(std::ceil(bottom / stride), firstRow, rows);
    // The last grid row may be partly filled: 40 services in 3 columns make 14 rows, and with
    // stride 100 the band 200 to 1400 covers rows 2 to 14, giving 6 and min(40, 42) = 40.
    const auto index = [&](double row) { return int(std::min(double(count), row * columns)); };
    return {index(firstRow), index(lastRow)};
}

} // namespace orvane
