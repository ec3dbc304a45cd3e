#pragma once

#include "ui/home/data/category_list_model.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The services of one category that are near the view, as a list for a Repeater: only the
// tiles in [first, last) exist, so a category of 100,000 services builds a screenful of tiles.
// Moving the window inserts and removes tiles at its ends only; the tiles that stay keep
// their items (and their state: a tile being turned goes on turning).
class ServiceWindow : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::CategoryListModel *categories READ categories WRITE setCategories NOTIFY sourceChanged)
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY sourceChanged)
    // The number of services of the category, whatever the window.
    Q_PROPERTY(int serviceCount READ serviceCount NOTIFY sourceChanged)
    // The view's top in the grid's own coordinates and its height: the rows that meet the
    // view, widened by its height either side, get tiles. Scrolling moves viewTop alone, so
    // the window moves in one step. Then how far apart the rows are (a tile's height and the
    // spacing) and how many to a row.
    Q_PROPERTY(double viewTop READ viewTop WRITE setViewTop NOTIFY layoutChanged)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY layoutChanged)
    Q_PROPERTY(double stride READ stride WRITE setStride NOTIFY layoutChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChanged)
    // The services that have tiles: [first, last).
    Q_PROPERTY(int first READ first NOTIFY windowChanged)
    Q_PROPERTY(int last READ last NOTIFY windowChanged)
public:
    enum Roles { ServiceIndexRole = Qt::UserRole + 1, ImgRole, TitleRole };
    explicit ServiceWindow(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] CategoryListModel *categories() const { return m_categories; }
    void setCategories(CategoryListModel *categories);
    [[nodiscard]] int category() const { return m_category; }
    void setCategory(int category);
    [[nodiscard]] int serviceCount() const;
    [[nodiscard]] double viewTop() const { return m_viewTop; }
    void setViewTop(double top);
    [[nodiscard]] double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height);
    [[nodiscard]] double stride() const { return m_stride; }
    void setStride(double stride);
    [[nodiscard]] int columns() const { return m_columns; }
    void setColumns(int columns);
    [[nodiscard]] int first() const { return m_first; }
    [[nodiscard]] int last() const { return m_last; }

    // Shows the services [first, last), limited to the category's services.
    Q_INVOKABLE void show(int first, int last);

    // The window of a grid whose rows are `stride` apart: the rows that meet [top, bottom)
    // (in the grid's own coordinates), as service indices [first, last).
    [[nodiscard]] static QPair<int, int> rowsWithin(double top, double bottom, double stride, int columns,
                                                    int count);

signals:
    void sourceChanged();
    void layoutChanged();
    void windowChanged();

private:
    void rebuild();
    void follow();
    [[nodiscard]] const QCborArray *services() const;

    QPointer<CategoryListModel> m_categories;
    int m_category = -1;
    double m_viewTop = 0;
    double m_viewHeight = 0;
    double m_stride = 0;
    int m_columns = 1;
    int m_first = 0;
    int m_last = 0;
};

} // namespace orvane
