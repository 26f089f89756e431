// The calculator panel's etched frame as it appears on the screen: its lines
// meet at the corners, none overhangs and none stops short, at scale 1 and at
// the scale factors of high-density screens (the test command runs it at
// several through QT_SCALE_FACTOR).
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "window_fixture.h"

namespace {

// A straight run of lines of one colour: rows (or columns) first..last, and
// the span they cover along the line.
struct Band {
  int first = 0;
  int last = 0;
  int from = 0;
  int to = 0;
};

// The pixels of `colour` within `margin` pixels of the edges of `area`, and
// the bands of rows and columns mostly of that colour: the frame's lines.
class FrameLines {
 public:
  FrameLines(const QImage& image, QRect area, QRgb colour, int margin) {
    const QRect outer = area.adjusted(-margin, -margin, margin, margin);
    const QRect inner = area.adjusted(margin, margin, -margin, -margin);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
      for (int x = outer.left(); x <= outer.right(); ++x) {
        if (!inner.contains(x, y) && image.valid(x, y) && image.pixel(x, y) == colour) {
          points_.emplace_back(x, y);
        }
      }
    }
    rows_ = Bands(
        area.width(), [](const QPoint& p) { return p.y(); }, [](const QPoint& p) { return p.x(); });
    columns_ = Bands(
        area.height(), [](const QPoint& p) { return p.x(); },
        [](const QPoint& p) { return p.y(); });
  }

  const std::vector<QPoint>& Points() const { return points_; }
  const std::vector<Band>& Rows() const { return rows_; }
  const std::vector<Band>& Columns() const { return columns_; }

 private:
  // Lines across (at least half of `length` pixels of the colour), grouped
  // into bands of neighbouring lines.
  template <typename Across, typename Along>
  std::vector<Band> Bands(int length, Across across, Along along) const {
    std::vector<Band> bands;
    std::vector<int> lines;
    for (const QPoint& p : points_) lines.push_back(across(p));
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (const int line : lines) {
      int count = 0;
      int from = INT_MAX;
      int to = INT_MIN;
      for (const QPoint& p : points_) {
        if (across(p) != line) continue;
        ++count;
        from = std::min(from, along(p));
        to = std::max(to, along(p));
      }
      if (count < length / 2) continue;
      if (!bands.empty() && bands.back().last == line - 1 && bands.back().from == from &&
          bands.back().to == to) {
        bands.back().last = line;
      } else {
        bands.push_back({line, line, from, to});
      }
    }
    return bands;
  }

  std::vector<QPoint> points_;
  std::vector<Band> rows_;
  std::vector<Band> columns_;
};

QString Describe(const std::vector<Band>& bands) {
  QStringList parts;
  for (const Band& b : bands) {
    parts << QStringLiteral("%1..%2 over %3..%4").arg(b.first).arg(b.last).arg(b.from).arg(b.to);
  }
  return parts.join(QStringLiteral("; "));
}

}  // namespace

class FrameTest : public QObject {
  Q_OBJECT

 private slots:
  void cornersMeet();
};

// The dark lines of the etched frame: a top and a left one outside, a
// bottom and a right one inside, each of one thickness, each running from
// corner to corner of the rectangle the four make, and no other dark pixel
// along the frame.
void FrameTest::cornersMeet() {
  test_support::DesktopLog log;
  auto w = test_support::MakeWindow(',', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  const QImage window = w->grab().toImage();
  const qreal ratio = window.devicePixelRatio();
  const QRect panel(w->Panel1->mapTo(w.get(), QPoint(0, 0)), w->Panel1->size());
  const QRect onScreen =
      QRectF(QPointF(panel.topLeft()) * ratio, QSizeF(panel.size()) * ratio).toRect();
  const QRgb dark = w->Panel1->palette().color(QPalette::Dark).rgb();
  const int margin = qCeil(4 * ratio);
  const FrameLines lines(window, onScreen, dark, margin);

  const std::vector<Band>& rows = lines.Rows();
  const std::vector<Band>& columns = lines.Columns();
  QVERIFY2(rows.size() == 2, qPrintable(QStringLiteral("rows: ") + Describe(rows)));
  QVERIFY2(columns.size() == 2, qPrintable(QStringLiteral("columns: ") + Describe(columns)));
  const Band &top = rows[0], &bottom = rows[1], &left = columns[0], &right = columns[1];
  const int thickness = top.last - top.first + 1;
  for (const Band* band : {&bottom, &left, &right}) {
    QCOMPARE(band->last - band->first + 1, thickness);
  }
  // Each line runs exactly across the rectangle of the four.
  const QString all = Describe(rows) + QStringLiteral(" | ") + Describe(columns);
  for (const Band* band : {&top, &bottom}) {
    QVERIFY2(band->from == left.first && band->to == right.last, qPrintable(all));
  }
  for (const Band* band : {&left, &right}) {
    QVERIFY2(band->from == top.first && band->to == bottom.last, qPrintable(all));
  }
  // No stub or overhang: every dark pixel lies on one of the four.
  const QRect box(QPoint(left.first, top.first), QPoint(right.last, bottom.last));
  for (const QPoint& p : lines.Points()) {
    const bool onLine = box.contains(p) && ((p.y() >= top.first && p.y() <= top.last) ||
                                            (p.y() >= bottom.first && p.y() <= bottom.last) ||
                                            (p.x() >= left.first && p.x() <= left.last) ||
                                            (p.x() >= right.first && p.x() <= right.last));
    QVERIFY2(
        onLine,
        qPrintable(
            QStringLiteral("dark pixel at %1,%2 off the frame %3").arg(p.x()).arg(p.y()).arg(all)));
  }
}

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
