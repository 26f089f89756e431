// How a screen reader meets the window's own control kinds: the link, the
// lists, the edit fields, the pages, the panel, the picture and the window
// itself.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

#include "rebar/page_fields.h"
#include "ui/UMain.h"
#include "ui/accessible_edit.h"
#include "ui/accessible_list.h"
#include "ui/notice.h"
#include "ui/widgets.h"

namespace ui {
namespace {

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  // An inactive link (no address to open) offers nothing to press.
  QStringList actionNames() const override {
    if (widget()->focusPolicy() == Qt::NoFocus) return {};
    return {pressAction(), setFocusAction()};
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      static_cast<LinkLabel*>(widget())->Click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<const LinkLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// A page of a tab widget reads as a pane named after its tab, so that a
// screen reader says which page the focus has come to, and reads the
// page's free texts (the About text) when the page itself takes the focus.
// A page whose only child is already named so is left to that child: Orca
// then passes over the page as mere layout.
class PageAccessible : public QAccessibleWidget {
 public:
  PageAccessible(QWidget* page, const QTabWidget* tabs)
      : QAccessibleWidget(page, QAccessible::Pane), tabs_(tabs) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() || !tabs_) {
      return QAccessibleWidget::text(t);
    }
    return WithoutMnemonic(tabs_->tabText(tabs_->indexOf(widget())));
  }

 private:
  // "&&" stands for "&"; a single "&" marks the mnemonic letter.
  static QString WithoutMnemonic(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == QLatin1Char('&')) text.remove(i, 1);
    }
    return text;
  }

  QPointer<const QTabWidget> tabs_;
};

// The tab widget that shows `object` as one of its pages, or null.
const QTabWidget* TabsOfPage(const QObject* object) {
  const auto* stack = qobject_cast<const QStackedWidget*>(object->parent());
  return stack ? qobject_cast<const QTabWidget*>(stack->parent()) : nullptr;
}

// One accessible kind for each of the window's own classes, found by the
// class's meta-object so that a renamed class keeps its accessibility.
struct AccessibleKind {
  const QMetaObject* type;
  QAccessibleInterface* (*make)(QObject* object);
};

QAccessibleInterface* AsRole(QObject* object, QAccessible::Role role) {
  return new QAccessibleWidget(static_cast<QWidget*>(object), role);
}

const AccessibleKind kKinds[] = {
    {&LinkLabel::staticMetaObject,
     [](QObject* o) -> QAccessibleInterface* {
       return new LinkAccessible(static_cast<LinkLabel*>(o));
     }},
    {&QComboBox::staticMetaObject,
     [](QObject* o) -> QAccessibleInterface* {
       return new ComboAccessible(static_cast<QComboBox*>(o));
     }},
    {&QLineEdit::staticMetaObject,
     [](QObject* o) -> QAccessibleInterface* {
       return new EditAccessible(static_cast<QLineEdit*>(o));
     }},
    {&QWidget::staticMetaObject,
     [](QObject* o) -> QAccessibleInterface* {
       const QTabWidget* tabs = TabsOfPage(o);
       return tabs ? new PageAccessible(static_cast<QWidget*>(o), tabs) : nullptr;
     }},
    {&Panel::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Pane); }},
    {&TFMain::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Window); }},
    {&SvgPicture::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Graphic); }},
    {&Announcer::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Notification); }},
    {&Notice::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Notification); }},
};

// Qt asks with the class name of the object and then of each base class.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
  for (const AccessibleKind& kind : kKinds) {
    if (className == QLatin1String(kind.type->className())) return kind.make(object);
  }
  return nullptr;
}

}  // namespace

bool DescribeResults(const CalculatorRow& row) {
  const auto spoken = [](rebar::Column c) { return FromUtf8(rebar::kColumns[c].spoken); };
  QString mass = spoken(rebar::kMassColumn);
  mass[0] = mass[0].toLower();  // it follows a comma
  const QString results =
      QStringLiteral("%1 %2, %3 %4")
          .arg(spoken(rebar::kAreaColumn), row.area->text(), mass, row.mass->text());
  if (row.diameter->accessibleDescription() == results) return false;
  QWidget* const inputs[] = {row.diameter, row.count, row.count->lineEdit(), row.length};
  for (QWidget* input : inputs) {
    if (input) input->setAccessibleDescription(results);
  }
  return true;
}

QString SpokenForm(const QString& shown) {
  QString spoken = shown;
  return spoken.replace(QStringLiteral(": "), QStringLiteral(", "));
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Announcer"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  pause_.setSingleShot(true);
  pause_.setInterval(kTypingPause);
  connect(&pause_, &QTimer::timeout, this, [this] { Announce(pending_); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (pause_.isActive() && now && now->accessibleDescription() == pending_) pause_.stop();
  });
}

void Announcer::Announce(const QString& text) {
  if (!QAccessible::isActive() || !parentWidget() || !parentWidget()->isVisible()) return;
  setAccessibleName(text);
  // Orca reads a notification when it is shown, so it is shown anew for
  // every text.
  hide();
  show();
}

void Announcer::AnnounceAfterPause(const QString& text) {
  if (!QAccessible::isActive() || !parentWidget() || !parentWidget()->isVisible()) return;
  pending_ = text;
  pause_.start();
}

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
