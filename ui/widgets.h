// The few control kinds of the window that Qt has no exact match for.
#pragma once

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QRect>
#include <QWidget>

#include "numtext/shown_field.h"

namespace ui {

// The actions of the page that holds `widget`: those of its nearest
// ancestor whose menu is made of its actions (Qt::ActionsContextMenu); none
// outside such a page.
QList<QAction*> PageMenuActions(const QWidget* widget);

// Adds an entry to `menu` for each of `actions`, made for this menu alone
// and owned by it, that triggers its action: its text, and its shortcut
// after a tab, as Qt writes the shortcuts of its own menus, so that the menu
// shows the chord and a screen reader says it with the entry. Entries of
// their own let each menu opened answer a screen reader for itself.
void AddMenuEntries(QMenu* menu, const QList<QAction*>& actions);

// A one-line edit field. Entered by Tab, Shift+Tab or a shortcut it selects
// its whole text, as Qt's does; it also remembers that this selection is the
// one focus made, which a screen reader need not announce as a selection of
// the user's. Its context menu is Qt's, followed on a page with a menu by
// that menu's entries below a separator.
class Edit : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit(QWidget* parent = nullptr);
  Edit(const QString& text, QWidget* parent);

  // True while the whole text stays selected as entering the field left it.
  bool SelectedByFocus() const { return selectedByFocus_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The field's own entries: Qt's standard menu for a line edit.
  virtual QMenu* CreateOwnMenu() { return createStandardContextMenu(); }

 private:
  bool focusing_ = false;
  bool selectedByFocus_ = false;
};

// An edit with its caption label 3 pixels to its right, vertically centred,
// for one field of a page: the field's caption on the label, its hint as the
// tooltip and accessible description, its spoken name (symbol and unit in words) as the
// accessible name. The label is the edit's buddy. A label grows past its
// given width only when the font in use needs it.
class LabeledEdit : public Edit {
  Q_OBJECT

 public:
  LabeledEdit(QWidget* parent, const QString& name, const QRect& editRect,
              const numtext::ShownField& field, int labelWidth);
};

// A text of a page's description as a QString.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line edit for a number that the user types or pastes. A paste drops the
// line breaks and tabs at the end of the pasted text, by whichever way it
// comes: Shift+Insert, the context menu's Paste, the middle button's X11
// selection or a drop. A spreadsheet puts one copied cell on the clipboard
// that way ("6000\n", "6000\r\n", "6000\t"), and a single-line field on the
// desktop takes it as 6000. Every other text is inserted as Qt inserts it.
class NumberEdit : public Edit {
  Q_OBJECT

 public:
  using Edit::Edit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  QMenu* CreateOwnMenu() override;

 private:
  // Pastes the text of `mode` without its line breaks and tabs at the end;
  // false, pasting nothing, when it ends in neither, so that Qt pastes it.
  bool PasteTrimmed(QClipboard::Mode mode);
};

// A combo box whose accessible name is its own rather than its current
// entry, so a screen reader says which list it is on every desktop. Its list
// always drops down below the field, in every style. The list's popup and
// view are built when first needed, as Qt does for a plain combo box. A new
// entry chosen while the closed list has the focus (Up, Down, a typed
// letter) is announced to screen readers as the box's new text.
class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ComboBox(QWidget* parent = nullptr);

  // Makes the text editable in a NumberEdit, without the completer Qt gives
  // an editable box by default: typed text is never completed from the
  // entries.
  void SetEditableWithoutCompleter();

  // Where the current entry is drawn, in the box's own coordinates.
  QRect TextArea() const;

 protected:
  void changeEvent(QEvent* event) override;

  // Ctrl+Tab switches pages even from a list that searches typed text.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AnnounceEntry();

  bool settingStyle_ = false;
};

// A panel grouping controls on a page; screen readers see a pane. A box
// frame is drawn etched (a dark line with a light one inside it, sunken) on
// whole screen pixels, so that its corners meet at any scale factor, where
// lines drawn at fractional positions overhang or fall short.
class Panel : public QFrame {
  Q_OBJECT

 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label whose text is a link: a mouse click, or Enter or Space while it has
// the focus, emits clicked(). Inactive (no focus, no hand cursor) while empty.
// Drawn underlined in the theme's link colour (blue in a light theme), from
// the top of its place.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent);

  void SetLinkText(const QString& text);
  // The height of a place `height` pixels high, grown where the underlined
  // line of text needs more, with a pixel for rounding at fractional
  // scales; an empty label needs no more.
  int FittedHeight(int height) const;
  void Click() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A picture drawn from an SVG resource at the screen's pixel density, so it
// stays sharp at any scale factor; transparent where the drawing is not. The
// resource is read when the picture is first drawn, through Qt's SVG image
// plugin: its page is not the one shown at start, so start-up neither parses
// it nor loads the SVG code. A build without Qt SVG gives a large PNG
// rendering under the same name instead, scaled down as it is read.
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  SvgPicture(QWidget* parent, const QString& resource);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString resource_;
  QImage picture_;  // rendered at the last drawn size in device pixels
};

// A bevel that draws only its bottom line, as a rule under other controls.
class BottomBevel : public QWidget {
  Q_OBJECT

 public:
  explicit BottomBevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label placed at `rect`, widened when the font in use needs more room.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect);

}  // namespace ui
