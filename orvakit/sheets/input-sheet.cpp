/*
 * Implements a prompt sheet inside a host window, with a wrapped prompt, a line edit, and Ok and
 * Discard buttons. A private object creates the widgets once; buildContents captions and styles
 * the buttons, and relayout rebuilds the layout each time the prompt changes. exec starts the
 * session and waits on it. done ends the session and emits finished with the clicked button's
 * standard value, or 0 from quit. While blockWindowButton is set, the event filter refuses close
 * events, and key presses on the window go to the button box.
 */
#include "sheets/input-sheet.h"

#include "services/component-strings.h"
#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/style-manager.h"
#include "sheets/message-label.h"
#include "sheets/sheet-session.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

int scaled(int designLength)
{
    // Design lengths are pixels at factor 1; the shared DPI info turns them into screen pixels.
    return DPIinfo::getInstance().scaled(designLength);
}

int designWidth(double w)
{
    // Maps a host width to the sheet's design width: 400 gives 360, 519 gives 479, and 520 or more
    // gives 480.
    return w < 520 ? int(w - 40) : 480;
}

} // namespace

class OrvaInputSheetPrivate : public QObject
{
public:
    explicit OrvaInputSheetPrivate(OrvaInputSheet *sheet)
        : QObject(sheet)
        , q(sheet)
        , textLabel(new MessageLabel(sheet))
        , lineEdit(new QLineEdit(sheet))
        , buttonBox(new QDialogButtonBox(sheet))
        , session(sheet)
    {
    }

    void buildContents();
    void relayout();

    OrvaInputSheet *q;
    MessageLabel *textLabel;
    QLineEdit *lineEdit;
    QDialogButtonBox *buttonBox;
    // exec, showSheet and done drive the sheet's run through begin, wait and end on this object.
    SheetSession session;
};

void OrvaInputSheetPrivate::buildContents()
{
    // Only standard buttons are used, so buttonClick can turn the clicked button back into the Ok
    // or Discard value that done reports.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Discard);
    const ComponentStrings &strings = ComponentStrings::getInstance();
    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    ok->setText(strings.getString("ok"));
    // Some platform themes put icons on standard buttons; our look has none.
    ok->setIcon(QIcon());
    // Ok is the default button, which Return presses when no other button has claimed it.
    ok->setDefault(true);
    ok->setStyleSheet(getStyleSheet("component.apply_button", false));
    QPushButton *discard = buttonBox->button(QDialogButtonBox::Discard);
    discard->setText(strings.getString("cancel"));
    discard->setIcon(QIcon());
    discard->setStyleSheet(getStyleSheet("component.cancel_button", false));
    // Return on a focused Discard presses Discard, not (via the window) Ok.
    discard->setAutoDefault(true);

    q->setStyleSheet(getStyleSheet("component.message_sheet_other", false));
    // buttonClick is connected once, here; relayout only moves the box and never connects it
    // again.
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, q, &OrvaInputSheet::buttonClick);
    relayout();
}

void OrvaInputSheetPrivate::relayout()
{
    // A widget holds only one layout, and new QVBoxLayout(q) would not install itself while the
    // old one remains; deleting the layout leaves its widgets alive.
    delete q->layout();

    lineEdit->setFixedHeight(scaled(28));
    lineEdit->setStyleSheet(getStyleSheet("component.lineedit", false));

    auto *column = new QVBoxLayout(q);
    column->setContentsMargins(scaled(10), scaled(10), scaled(10), scaled(10));
    column->setSpacing(0);
    column->addWidget(textLabel);
    column->addSpacing(scaled(8));
    column->addWidget(lineEdit);
    // The spacing above the box goes in only when the box has buttons, so an empty box leaves no
    // gap.
    if (!buttonBox->buttons().isEmpty()) {
        column->addSpacing(scaled(24));
        column->addWidget(buttonBox);
    }

    q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    // Setting the width through designWidth keeps the sheet narrower than its host: a host 400
    // design pixels wide gives a 360-wide sheet.
    q->fitWidthToParent(designWidth);
}

OrvaInputSheet::OrvaInputSheet(const QString &text, QWidget *parent)
    : OrvaInputSheet(parent)
{
    setText(text);
}

OrvaInputSheet::OrvaInputSheet(QWidget *parent)
    : OrvaSheet(parent)
    , d(new OrvaInputSheetPrivate(this))
{
    // Contents are built once, so the delegating constructor runs setText on a sheet that already
    // has its buttons.
    d->buildContents();
}

void OrvaInputSheet::setText(const QString &text)
{
    // Only our own line height is a design length: scaling after inserting
    // the prompt would rewrite lengths written in the prompt itself.
    d->textLabel->setText(
        DPIinfo::getInstance().getScaledStyleSheet(QStringLiteral("<p style='line-height: 20px;'>%1</p>")).arg(text));
    // Wrapping, top alignment and the Maximum vertical policy let a long prompt grow in height
    // without stretching past its text.
    d->textLabel->setWordWrap(true);
    d->textLabel->setAlignment(Qt::AlignTop);
    d->textLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    // The box is read out by the prompt above it.
    d->lineEdit->setAccessibleName(MessageLabel::readableText(text));
    // A relayout is needed because the prompt's height changed.
    d->relayout();
}

QString OrvaInputSheet::getContent() const
{
    return d->lineEdit->text();
}

QLineEdit *OrvaInputSheet::getLineEdit() const
{
    return d->lineEdit;
}

QAbstractButton *OrvaInputSheet::button(QMessageBox::StandardButton which) const
{
    // QMessageBox and QDialogButtonBox give their standard buttons the same values, so the cast
    // maps Ok to Ok; a button the box lacks gives null.
    return d->buttonBox->button(QDialogButtonBox::StandardButton(int(which)));
}

void OrvaInputSheet::setDefaultButton(QPushButton *button)
{
    // A null button is ignored.
    if (button)
        button->setDefault(true);
}

void OrvaInputSheet::setBlockWindowButton(bool block)
{
    blockWindowButton = block;
}

int OrvaInputSheet::exec()
{
    // A second exec while one is waiting returns -1 and leaves the running session as it is.
    if (d->session.isWaiting()) {
        qCWarning(debugMessage) << "OrvaInputSheet::exec called while the sheet runs; ignored";
        return -1;
    }
    d->session.begin(blockWindowButton);
    // Focus goes to the sheet and then on to the line edit, so typing starts in the box.
    setFocus(Qt::TabFocusReason);
    d->lineEdit->setFocus(Qt::OtherFocusReason);
    return d->session.wait();
}

void OrvaInputSheet::showSheet()
{
    // showSheet neither waits nor blocks the window button, and it returns at once.
    d->session.begin(false);
    d->lineEdit->setFocus(Qt::OtherFocusReason);
}

void OrvaInputSheet::done(int ret)
{
    d->session.end(ret, blockWindowButton);
    // finished carries the same value that a waiting exec gets.
    emit finished(ret);
}

void OrvaInputSheet::quit()
{
    // 0 is NoButton, so quitting is never taken for Ok or Discard.
    done(0);
}

void OrvaInputSheet::buttonClick(QAbstractButton *which)
{
    // standardButton gives NoButton (0) for a button the box does not know.
    done(d->buttonBox->standardButton(which));
}

bool OrvaInputSheet::eventFilter(QObject *watched, QEvent *event)
{
    // The close check runs first and holds for any watched object, the sheet's own children
    // included.
    if (blockWindowButton && refuseClose(event))
        return true;
    if (watched != window() || event->type() != QEvent::KeyPress)
        return OrvaSheet::eventFilter(watched, event);
    const auto *keyEvent = dynamic_cast<QKeyEvent *>(event);
    if (!keyEvent)
        return false;
    // Each key press on the window is swallowed, whether or not it matched a button, so nothing
    // reaches the widgets behind the sheet.
    clickButtonForKey(d->buttonBox, keyEvent->key());
    return true;
}
