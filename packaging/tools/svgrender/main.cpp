// svgrender IN.svg SIZE OUT.png
// Renders an SVG file into a transparent SIZE x SIZE PNG with Qt's SVG
// renderer. Exits non-zero when the SVG does not parse or the PNG cannot be
// written, so a broken drawing stops the icon script.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  bool sizeOk = false;
  const int size = args.size() == 4 ? args.at(2).toInt(&sizeOk) : 0;
  if (!sizeOk || size <= 0 || size > 4096) {
    std::fprintf(stderr, "usage: svgrender IN.svg SIZE OUT.png\n");
    return 2;
  }

  QSvgRenderer renderer(args.at(1));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(args.at(1)));
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
  }
  if (!image.convertToFormat(QImage::Format_ARGB32).save(args.at(3), "PNG")) {
    std::fprintf(stderr, "svgrender: cannot write %s\n", qPrintable(args.at(3)));
    return 1;
  }
  return 0;
}
