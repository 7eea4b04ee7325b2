/*
 * Implements the message sheet inside a host window: an optional icon or animation, a main text
 * and an informative text, an optional confirm check box, and buttons chosen by message type. The
 * private object holds the widgets; buildContents sets icon, buttons, style and check row, and
 * relayout rebuilds the layout each time a setter changes the contents. exec starts the session,
 * focuses the text and starts any animation; done stops the animation, ends the session and emits
 * finished with the button's standard value. The window's key presses, Tab and Backtab, are caught
 * so that focus and keys stay inside the sheet while it runs.
 */
#include "sheets/message-sheet.h"

#include "services/accessible-list.h"
#include "services/component-strings.h"
#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "services/style-manager.h"
#include "sheets/dialog-button-box-style.h"
#include "sheets/message-label.h"
#include "sheets/sheet-session.h"
#include "widgets/clickable-label.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Turns a design length at factor 1 into screen pixels through the shared DPI info.
int scaled(int designLength)
{
    return DPIinfo::getInstance().scaled(designLength);
}

// Names the image looked up for each type; Processing and unlisted types have none, and a
// Processing sheet gets its animation from its own constructor.
const char *iconName(OrvaMessageSheet::MessageType type)
{
    switch (type) {
    case OrvaMessageSheet::Application:
        return "app_img";
    case OrvaMessageSheet::Information:
    case OrvaMessageSheet::Upgrading:
        return "icon_information";
    case OrvaMessageSheet::Warning:
    case OrvaMessageSheet::WarningConfirm:
        return "icon_warning";
    case OrvaMessageSheet::Confirm:
    case OrvaMessageSheet::ConfirmReset:
        return "icon_question";
    default:
        return nullptr;
    }
}

// Application, Processing and unlisted types get no buttons, and relayout then hides the empty
// box.
QDialogButtonBox::StandardButtons buttonsFor(OrvaMessageSheet::MessageType type)
{
    switch (type) {
    case OrvaMessageSheet::Information:
    case OrvaMessageSheet::Warning:
        return QDialogButtonBox::Ok;
    case OrvaMessageSheet::Confirm:
    case OrvaMessageSheet::Upgrading:
    case OrvaMessageSheet::WarningConfirm:
        return QDialogButtonBox::Apply | QDialogButtonBox::Discard;
    case OrvaMessageSheet::ConfirmReset:
        return QDialogButtonBox::Apply | QDialogButtonBox::Discard | QDialogButtonBox::Reset;
    default:
        return QDialogButtonBox::NoButton;
    }
}

// Application and Processing sheets share one look, and every other type shares another.
const char *sheetStyleKey(OrvaMessageSheet::MessageType type)
{
    return type == OrvaMessageSheet::Application || type == OrvaMessageSheet::Processing
               ? "component.message_sheet_processing"
               : "component.message_sheet_other";
}

// An empty custom caption falls back to the shared string for key.
QString caption(const QString &custom, const QString &key)
{
    return custom.isEmpty() ? ComponentStrings::getInstance().getString(key) : custom;
}

// Design width for a host `w` design pixels wide. At exactly 540 the sheet
// is 480 wide, as the product has always shown it there.
int designWidth(double w)
{
    // Under 540 the sheet is 40 narrower than its host: 500 gives 460. Above 540 it is 40 narrower
    // up to a cap of 540: 560 gives 520, and 700 gives 540.
    if (w < 540)
        return int(w - 40);
    if (w == 540)
        return 480;
    return qMin(540, int(w - 40));
}

} // namespace

class OrvaMessageSheetPrivate : public QObject
{
public:
    explicit OrvaMessageSheetPrivate(OrvaMessageSheet *sheet)
        : QObject(sheet)
        , q(sheet)
        , iconLabel(new QLabel(sheet))
        , buttonBox(new QDialogButtonBox(sheet))
        , checkRow(new QWidget(sheet))
        , session(sheet)
    {
        // One style object and one connection, however often the buttons
        // are rebuilt.
        auto *buttonStyle = new DialogButtonBoxStyle;
        // setStyle leaves ownership with the caller, so parenting the style to the box deletes it
        // together with the box.
        buttonStyle->setParent(buttonBox);
        buttonBox->setStyle(buttonStyle);
        connect(buttonBox, &QDialogButtonBox::clicked, q, &OrvaMessageSheet::buttonClick);
    }

    void buildContents(const MsgBoxCustomBtnText &captions);
    void configureButton(QDialogButtonBox::StandardButton which, const QString &text, const char *styleKey,
                         bool isDefault);
    void buildDoubleConfirmRow();
    void relayout();
    void nameCheckBox();
    MessageLabel *createLabel(const QString &styleSheet, Qt::TextInteractionFlags flags, Qt::Alignment alignment);
    // Walks the focus chain from `from`, skipping widgets with no focus policy, disabled widgets
    // and those that accept rejects; it returns `from` when nothing fits.
    QWidget *nextInChain(QWidget *from, bool forward, bool (*accept)(QWidget *sheet, QWidget *widget));
    // Tab reaching the window: into the sheet, at its first or last widget.
    void restrictedFocus(QWidget *from, bool forward);
    // Tab inside the sheet: on to its next widget, round within the sheet.
    void cycleFocus(QWidget *from, bool forward);

    OrvaMessageSheet *q;
    // textLabel and informativeLabel stay null while their text is empty; relayout and exec check
    // them before use.
    MessageLabel *textLabel = nullptr;
    MessageLabel *informativeLabel = nullptr;
    QLabel *iconLabel;
    // type, showIcon and doubleConfirm are read by buildContents, so a setter that changes one of
    // them must rebuild.
    OrvaMessageSheet::MessageType type = OrvaMessageSheet::Application;
    QDialogButtonBox *buttonBox;
    bool showIcon = true;
    QCheckBox *checkBox = nullptr;
    ClickableLabel *checkLabel = nullptr;
    QWidget *checkRow;
    bool doubleConfirm = false;
    // Filled in showEvent, and read by restrictedFocus to tell whether a widget lies inside the
    // sheet.
    QList<QWidget *> focusList;
    // Guarded: a setter may replace these widgets while the sheet runs.
    QPointer<QWidget> firstFocus;
    QPointer<QWidget> lastFocus;
    SheetSession session;
};

void OrvaMessageSheetPrivate::buildContents(const MsgBoxCustomBtnText &captions)
{
    // The icon is loaded again on each rebuild, so setIconVisible(true) after hiding brings back
    // the type's image.
    if (const char *name = iconName(type))
        iconLabel->setPixmap(getGlobalImage(name, ImageManager::Normal));
    // clear also drops a movie, so a hidden icon hides a Processing animation too.
    if (!showIcon)
        iconLabel->clear();

    // setStandardButtons replaces the old buttons with new ones, which is why each present button
    // is captioned, styled and filtered again below.
    buttonBox->setStandardButtons(buttonsFor(type));
    const QString acceptKey = type == OrvaMessageSheet::Upgrading ? "wizard_client_upgrade" : "ok";
    // buttonsFor never gives Ok and Apply together, so only one of them becomes the default;
    // configureButton ignores buttons the box lacks.
    configureButton(QDialogButtonBox::Ok, caption(captions.acceptText, acceptKey), "component.apply_button", true);
    configureButton(QDialogButtonBox::Apply, caption(captions.acceptText, acceptKey), "component.apply_button", true);
    configureButton(QDialogButtonBox::Discard, caption(captions.cancelText, "cancel"), "component.cancel_button",
                    false);
    configureButton(QDialogButtonBox::Reset, caption(captions.resetText, "reset"), "component.reset_button", false);

    q->setStyleSheet(getStyleSheet(sheetStyleKey(type), false));

    // The check row is built before relayout because relayout adds the row whenever doubleConfirm
    // is set.
    buildDoubleConfirmRow();
    relayout();

    // The labels and buttons are filtered so that the sheet's eventFilter sees their events too;
    // their events go to refuseClose and then to OrvaSheet::eventFilter.
    if (textLabel) {
        textLabel->installEventFilter(q);
        textLabel->setStyleSheet(getStyleSheet("component.message_sheet_text", false));
    }
    if (informativeLabel) {
        informativeLabel->installEventFilter(q);
        informativeLabel->setStyleSheet(getStyleSheet("component.message_sheet_informative_text", false));
    }
    for (auto which :
         {QDialogButtonBox::Ok, QDialogButtonBox::Apply, QDialogButtonBox::Discard, QDialogButtonBox::Reset}) {
        if (QPushButton *button = buttonBox->button(which))
            button->installEventFilter(q);
    }
}

void OrvaMessageSheetPrivate::configureButton(QDialogButtonBox::StandardButton which, const QString &text,
                                              const char *styleKey, bool isDefault)
{
    QPushButton *button = buttonBox->button(which);
    if (!button)
        return;
    button->setText(text);
    // Some platform themes put icons on standard buttons; our look has none.
    button->setIcon(QIcon());
    button->setStyleSheet(getStyleSheet(styleKey, false));
    // The default button keeps autoDefault off; the others turn it on.
    button->setDefault(isDefault);
    // Return on a focused Discard or Reset presses that button: without this
    // the key would travel on to the window and press Apply instead.
    button->setAutoDefault(!isDefault);
    // 32 by 100 design pixels, so at factor 1.5 a button is 48 high and at least 150 wide.
    button->setFixedHeight(scaled(32));
    button->setMinimumWidth(scaled(100));
}

void OrvaMessageSheetPrivate::buildDoubleConfirmRow()
{
    // A rebuild keeps what the box asks the user to confirm; the box itself
    // starts afresh, unchecked.
    const QString labelText = checkLabel ? checkLabel->text() : QString();
    // The old widgets are hidden and unparented at once, so they leave checkRow right away;
    // deletion waits for the event loop.
    for (QWidget *old : {static_cast<QWidget *>(checkBox), static_cast<QWidget *>(checkLabel)}) {
        if (!old)
            continue;
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    checkBox = nullptr;
    checkLabel = nullptr;
    // The row's layout goes as well, so a fresh QHBoxLayout can be installed on checkRow.
    delete checkRow->layout();

    if (!doubleConfirm) {
        checkRow->hide();
        return;
    }

    // Apply stays disabled until the box is checked; slotChangeApplyButtonStatus turns it on
    // again. Types without Apply gate nothing.
    if (QPushButton *apply = buttonBox->button(QDialogButtonBox::Apply))
        apply->setEnabled(false);

    checkBox = new QCheckBox(checkRow);
    checkBox->setChecked(false);
    checkBox->setStyleSheet(getStyleSheet("component.checkbox_warning", false));
    checkBox->setFixedHeight(scaled(32));
    // Each new box is connected afresh; the old box's connection is removed when that box is
    // deleted.
    QObject::connect(checkBox, &QCheckBox::stateChanged, q, &OrvaMessageSheet::slotChangeApplyButtonStatus);

    checkLabel = new ClickableLabel(labelText, checkRow);
    nameCheckBox();
    checkLabel->setStyleSheet(getStyleSheet("component.label_checkbox_warning", false));
    checkLabel->setWordWrap(true);
    checkLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Clicking the caption toggles the box just as a click on the box would.
    QObject::connect(checkLabel, &ClickableLabel::clicked, checkBox, &QCheckBox::click);

    auto *row = new QHBoxLayout(checkRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(scaled(8));
    row->addWidget(checkBox);
    row->addWidget(checkLabel);
    checkRow->setVisible(true);
}

void OrvaMessageSheetPrivate::nameCheckBox()
{
    // The box has no caption of its own: a screen reader reads it by the
    // text beside it.
    checkBox->setAccessibleName(MessageLabel::readableText(checkLabel->text()));
}

void OrvaMessageSheetPrivate::relayout()
{
    delete q->layout();

    const QMovie *movie = iconLabel->movie();
    // An icon counts when there is a pixmap or a valid movie; a movie that failed to load leaves
    // the icon hidden.
    const bool hasIcon = !iconLabel->pixmap(Qt::ReturnByValue).isNull() || (movie && movie->isValid());
    iconLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    iconLabel->setVisible(hasIcon);

    auto *outer = new QVBoxLayout(q);
    // The bottom margin is 10 against 20 elsewhere, so the buttons sit closer to the lower edge.
    outer->setContentsMargins(scaled(20), scaled(20), scaled(20), scaled(10));
    outer->setSpacing(0);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (hasIcon) {
        // Top alignment keeps the icon level with the first line of text when the text wraps.
        row->addWidget(iconLabel, 0, Qt::AlignTop);
        row->addSpacing(scaled(20));
    }
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    if (textLabel)
        texts->addWidget(textLabel);
    if (informativeLabel) {
        texts->addSpacing(scaled(10));
        texts->addWidget(informativeLabel);
    }
    row->addLayout(texts);
    outer->addLayout(row);

    // The row appears only while double confirm is on; otherwise buildDoubleConfirmRow has hidden
    // it.
    if (doubleConfirm) {
        outer->addSpacing(scaled(10));
        outer->addWidget(checkRow);
    }
    // An empty box stays out of the layout; hidden, it cannot sit in a corner.
    const bool hasButtons = !buttonBox->buttons().isEmpty();
    buttonBox->setVisible(hasButtons);
    if (hasButtons) {
        outer->addSpacing(scaled(20));
        outer->addWidget(buttonBox);
    }

    q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    // The width is taken from designWidth: a host 600 design pixels wide gives a 540-wide sheet.
    q->fitWidthToParent(designWidth);
}

MessageLabel *OrvaMessageSheetPrivate::createLabel(const QString &styleSheet, Qt::TextInteractionFlags flags,
                                                   Qt::Alignment alignment)
{
    auto *label = new MessageLabel(q);
    label->setStyleSheet(styleSheet);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    // StrongFocus makes the label a Tab stop, so keyboard and screen-reader users reach the text
    // and its links.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setTextInteractionFlags(flags);
    // Links open in the system browser rather than being reported back to the sheet.
    label->setOpenExternalLinks(true);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    return label;
}

QWidget *OrvaMessageSheetPrivate::nextInChain(QWidget *from, bool forward, bool (*accept)(QWidget *, QWidget *))
{
    // The chain is a ring: the walk ends where it began when nothing fits.
    QWidget *next = from;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != from && (next->focusPolicy() == Qt::NoFocus || !next->isEnabled() || !accept(q, next)));
    return next;
}

void OrvaMessageSheetPrivate::restrictedFocus(QWidget *from, bool forward)
{
    QWidget *next = nextInChain(from, forward, [](QWidget *, QWidget *) { return true; });
    // A widget that is not in the sheet's list sends focus to the first or last sheet widget: Tab
    // enters at firstFocus, Backtab at lastFocus. A null target leaves focus where it is.
    QWidget *target = next != from && focusList.contains(next) ? next : (forward ? firstFocus : lastFocus).data();
    if (target)
        target->setFocus(Qt::TabFocusReason);
}

void OrvaMessageSheetPrivate::cycleFocus(QWidget *from, bool forward)
{
    // Only visible descendants of the sheet count, so the walk circles within the sheet.
    QWidget *next = nextInChain(from, forward, [](QWidget *sheet, QWidget *widget) {
        return sheet->isAncestorOf(widget) && widget->isVisible();
    });
    // When no other widget qualifies, focus stays where it was.
    if (next != from)
        next->setFocus(Qt::TabFocusReason);
}

OrvaMessageSheet::OrvaMessageSheet(const QString &text, const QString &movieFile, QWidget *parent)
    : OrvaSheet(parent)
{
    init(Processing, true, MsgBoxCustomBtnText());
    // The movie belongs to the private object and is deleted together with it.
    auto *movie = new QMovie(movieFile, QByteArray(), d);
    if (!movie->isValid())
        qCWarning(debugMessage) << "Cannot load animation" << movieFile;
    const double dpi = DPIinfo::getInstance().getDPI();
    // A 32-pixel design size: at factor 1.5 the frames are 48 by 48.
    movie->setScaledSize(QSize(qRound(32 * dpi), qRound(32 * dpi)));
    d->iconLabel->setMovie(movie);
    // Processing has no buttons, so the sheet shows only the animation and the text.
    setText(text);
}

OrvaMessageSheet::OrvaMessageSheet(MessageType type, const QString &text, const QString &informativeText,
                                   QWidget *parent, bool showIcon)
    : OrvaSheet(parent)
{
    init(type, showIcon, MsgBoxCustomBtnText());
    setText(text);
    // An empty informative text adds no label; a non-empty one uses the default informative style.
    setInformativeText(informativeText, QString());
}

OrvaMessageSheet::OrvaMessageSheet(MessageType type, const QString &text, const MsgBoxCustomBtnText &captions,
                                   QWidget *parent, bool showIcon)
    : OrvaSheet(parent)
{
    init(type, showIcon, captions);
    setText(text);
}

OrvaMessageSheet::OrvaMessageSheet(MessageType type, const QString &text, QWidget *parent, bool showIcon)
    : OrvaSheet(parent)
{
    init(type, showIcon, MsgBoxCustomBtnText());
    setText(text);
}

OrvaMessageSheet::OrvaMessageSheet(MessageType type, QWidget *parent, bool showIcon)
    : OrvaSheet(parent)
{
    init(type, showIcon, MsgBoxCustomBtnText());
}

void OrvaMessageSheet::init(MessageType type, bool showIcon, const MsgBoxCustomBtnText &captions)
{
    // Every constructor goes through init, so d exists before any setter runs.
    d = new OrvaMessageSheetPrivate(this);
    d->type = type;
    d->showIcon = showIcon;
    d->buildContents(captions);
    // Every message sheet starts out refusing window close events; showSheet and exec still choose
    // whether the session blocks.
    blockWindowButton = true;
}

void OrvaMessageSheet::setText(const QString &text)
{
    // Empty text removes the label, and relayout then leaves the spacing for it out.
    if (text.isEmpty()) {
        if (d->textLabel) {
            d->textLabel->hide();
            d->textLabel->deleteLater();
            d->textLabel = nullptr;
        }
    } else {
        if (!d->textLabel) {
            d->textLabel = d->createLabel(
                getStyleSheet("component.message_sheet_text", false),
                Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard, Qt::AlignTop);
        }
        d->textLabel->setText(text);
    }
    d->relayout();
}

void OrvaMessageSheet::setInformativeText(const QString &text, const QString &styleSheet)
{
    if (text.isEmpty()) {
        if (d->informativeLabel) {
            d->informativeLabel->hide();
            d->informativeLabel->deleteLater();
            d->informativeLabel = nullptr;
        }
    } else {
        if (!d->informativeLabel) {
            // The interaction flags follow the style's hint for message boxes, so the text behaves
            // as it would in a QMessageBox.
            const auto flags = Qt::TextInteractionFlags(
                style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this));
            d->informativeLabel = d->createLabel(
                styleSheet.isEmpty() ? getStyleSheet("component.message_sheet_informative_text", false) : styleSheet,
                flags, Qt::AlignLeft | Qt::AlignTop);
        }
        d->informativeLabel->setText(text);
    }
    d->relayout();
}

void OrvaMessageSheet::setIcon(const QPixmap &pixmap)
{
    d->iconLabel->setPixmap(pixmap);
    // relayout shows or hides the icon column according to whether a pixmap is set.
    d->relayout();
}

void OrvaMessageSheet::setIconVisible(bool visible)
{
    d->showIcon = visible;
    // The rebuild uses default captions, so captions given to a constructor are replaced by the
    // shared strings.
    d->buildContents(MsgBoxCustomBtnText());
}

void OrvaMessageSheet::setMessageType(MessageType type)
{
    d->type = type;
    d->buildContents(MsgBoxCustomBtnText());
}

void OrvaMessageSheet::setDoubleConfirmCheckBox(bool on, const QString &text)
{
    d->doubleConfirm = on;
    // The rebuild runs first, so the check row exists before its caption is set.
    d->buildContents(MsgBoxCustomBtnText());
    // checkLabel exists only while the row is on, so with on false the text is dropped.
    if (d->checkLabel) {
        d->checkLabel->setText(text);
        d->nameCheckBox();
    }
}

QAbstractButton *OrvaMessageSheet::button(QMessageBox::StandardButton which) const
{
    // The two enums share their values, so the cast maps Apply to Apply; a button the box lacks
    // gives null.
    return d->buttonBox->button(QDialogButtonBox::StandardButton(int(which)));
}

int OrvaMessageSheet::exec()
{
    // A second exec while one is waiting returns -1 and leaves the running session as it is.
    if (d->session.isWaiting()) {
        qCWarning(debugMessage) << "OrvaMessageSheet::exec called while the sheet runs; ignored";
        return -1;
    }
    d->session.begin(blockWindowButton);
    // Focus starts on the text so that a screen reader reads the message first.
    if (d->textLabel)
        d->textLabel->setFocus(Qt::TabFocusReason);
    // The animation is started only here; a sheet shown through showSheet keeps a still first
    // frame.
    if (d->type == Processing) {
        QMovie *movie = d->iconLabel->movie();
        if (movie && movie->isValid())
            movie->start();
    }
    return d->session.wait();
}

void OrvaMessageSheet::showSheet()
{
    d->session.begin(false);
}

void OrvaMessageSheet::done(int ret)
{
    // A hidden animation would otherwise go on waking the process for good.
    if (QMovie *movie = d->iconLabel->movie())
        movie->stop();
    // The session is ended before finished is emitted, so a slot on finished sees a sheet that has
    // stopped.
    d->session.end(ret, blockWindowButton);
    emit finished(ret);
}

void OrvaMessageSheet::quit()
{
    done(0);
}

void OrvaMessageSheet::buttonClick(QAbstractButton *which)
{
    // A button the box does not know gives NoButton, the same 0 that quit reports.
    done(d->buttonBox->standardButton(which));
}

void OrvaMessageSheet::slotChangeApplyButtonStatus(int state)
{
    // Qt::Checked is 2, so both unchecked (0) and partly checked (1) keep Apply disabled.
    if (QPushButton *apply = d->buttonBox->button(QDialogButtonBox::Apply))
        apply->setEnabled(state == Qt::Checked);
}

bool OrvaMessageSheet::eventFilter(QObject *watched, QEvent *event)
{
    // The close check runs before anything else and holds for any watched object.
    if (blockWindowButton && refuseClose(event))
        return true;
    if (watched != window() || event->type() != QEvent::KeyPress)
        return OrvaSheet::eventFilter(watched, event);
    const auto *keyEvent = dynamic_cast<QKeyEvent *>(event);
    // While the sheet is hidden, the window's keys pass through unhandled.
    if (!keyEvent || !isVisible())
        return false;

    const int key = keyEvent->key();
    // A key that clickButtonForKey handles ends here.
    if (clickButtonForKey(d->buttonBox, key))
        return true;
    // Backtab and Shift+Tab both move backwards; plain Tab moves forwards.
    if (key == Qt::Key_Backtab || key == Qt::Key_Tab)
        d->restrictedFocus(window(), key == Qt::Key_Tab && !(keyEvent->modifiers() & Qt::ShiftModifier));
    // Every other key is swallowed, so typing never reaches the widgets behind the sheet.
    return true;
}

void OrvaMessageSheet::showEvent(QShowEvent *event)
{
    // The box itself takes no focus; Ok and Discard become Tab stops, and Apply and Reset keep
    // their own focus policy.
    d->buttonBox->setFocusPolicy(Qt::NoFocus);
    for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Discard}) {
        if (QPushButton *button = d->buttonBox->button(which))
            button->setFocusPolicy(Qt::StrongFocus);
    }
    // The list is built again on each show, so labels and buttons replaced by a setter are picked
    // up.
    d->focusList = accessibleList(this, AccessibleFilter({this}, Qt::NoFocus));
    d->firstFocus = nullptr;
    d->lastFocus = nullptr;
    // firstFocus and lastFocus are the first and last widgets in the list that can take focus;
    // both stay null if none can.
    for (QWidget *widget : qAsConst(d->focusList)) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (!d->firstFocus)
            d->firstFocus = widget;
        d->lastFocus = widget;
    }
    // The base class's show handling runs after the focus list is ready.
    OrvaSheet::showEvent(event);
}

bool OrvaMessageSheet::focusNextPrevChild(bool next)
{
    // Tab inside the sheet would otherwise walk on along the window's chain
    // into the widgets behind the mask, and typing would land there.
    QWidget *from = QApplication::focusWidget();
    // Focus that is already inside the sheet circles within it; focus that is elsewhere is pulled
    // into the sheet.
    if (from && isAncestorOf(from))
        d->cycleFocus(from, next);
    else
        d->restrictedFocus(window(), next);
    // Returning true tells Qt that focus was moved here, so it does not move focus again.
    return true;
}
