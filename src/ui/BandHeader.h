#pragma once

#include <QList>
#include <QWidget>

class QTableView;

namespace kiv {

// A row of band captions over a grid's column captions: each band spans a run
// of columns and follows their widths and the horizontal scrolling.
class BandHeader : public QWidget {
    Q_OBJECT
public:
    struct Band {
        QString caption;
        int first;
        int last;
    };
    BandHeader(QTableView* view, QList<Band> bands, QWidget* parent = nullptr);
    const QList<Band>& bands() const { return bands_; }
    // Where a band lies, in this widget's coordinates.
    QRect bandRect(int band) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* view_;
    QList<Band> bands_;
};

} // namespace kiv
