/*
 * Builds the DTMF editor's controls: 23 code boxes, the pick lists and the check boxes, named from
 * the DtmfCodeBoxes, DtmfLists and DtmfChecks tables. They are laid out in an encode frame and a
 * decode frame side by side. The editor window reaches the widgets through the arrays codeBoxes,
 * lists and checks, whose indexes follow those tables. It also uses idControlled, the widgets the
 * ID-control check enables.
 */
#include "signalling/DtmfControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "platform/PickList.h"
#include "platform/TextBox.h"
#include "signalling/DtmfCodeBoxes.h"

namespace {
QLabel *label(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QGroupBox *frame(QWidget *parent, const char *name)
{
    auto *f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// The width a code box needs to show a whole code of DtmfCodeLength of the
// widest characters a code holds, in the box's font and style.
int wholeCodeWidth(QLineEdit *box)
{
    // The string has sixteen characters, so left() keeps it whole at the current DtmfCodeLength.
    const QString code = QStringLiteral("1234567890ABCD*#").left(DtmfCodeLength);
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins() + box->contentsMargins();
    // QLineEdit keeps 2 px of its own each side of the text, and the caret.
    const int text = box->fontMetrics().horizontalAdvance(code) + 2 * 2 + 1 + margins.left() + margins.right();
    // The style adds its frame around the text size, so the result is the whole box width the
    // layout must allow.
    return box->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, box->fontMetrics().height()), box)
        .width();
}

const char *const FunctionLabels[6] = {"Label_xc", "Label_jt", "Label_bj",
                                       "Label_yy", "Label_yb", "Label_kj"};
const char *const ListLabels[DtmfListCount] = {
    "Label_dtmf_ontime", "Label_dtmf_offtime", "Label_Group_code",
    "Label_Dec_Space_Code", "Label_Rece_End_ProcDelay", "Label_Reset_Time"};
} // namespace

QWidget *DtmfControls::build(QWidget *window)
{
    auto *frames = new QWidget(window);
    frames->setObjectName(QStringLiteral("DtmfFrames"));
    auto *row = new QHBoxLayout(frames);
    row->setContentsMargins(0, 0, 0, 0);

    // Every control is made and named first, without a parent; adding it to a frame's layout later
    // places it under the frames widget, where the findChild at the end looks for it.
    for (int k = 0; k < DtmfCodeBoxCount; ++k) {
        codeBoxes[k] = new TextBox;
        codeBoxes[k]->setObjectName(DtmfCodeBoxes()[k].name);
    }
    for (int k = 0; k < DtmfListCount; ++k) {
        lists[k] = new PickList;
        lists[k]->setObjectName(DtmfLists()[k].name);
    }
    for (int k = 0; k < DtmfCheckCount; ++k) {
        checks[k] = new QCheckBox;
        checks[k]->setObjectName(DtmfChecks()[k].name);
    }

    // Encode frame: the numbered codes on the left, timings and state beside.
    Frame_Encode = frame(frames, "Frame_Encode");
    auto *enc = new QGridLayout(Frame_Encode);
    enc->setVerticalSpacing(2);
    // The headings sit on the first code row; the room a taller window
    // gives goes below the fifteen rows, never between them and their headings.
    enc->addWidget(label(Frame_Encode, QStringLiteral("Label_encode_xh")), 0, 0,
                   Qt::AlignHCenter | Qt::AlignBottom);
    enc->addWidget(label(Frame_Encode, QStringLiteral("Label_tx_encode")), 0, 1,
                   Qt::AlignHCenter | Qt::AlignBottom);
    // Rows 1 to 15 hold code boxes 0-14, each with its number label in column 0; the minimum width
    // keeps a whole 16-character code visible.
    for (int i = 0; i < 15; ++i) {
        Label_xh[i] = label(Frame_Encode, QStringLiteral("Label_xh(%1)").arg(i));
        Label_xh[i]->setAlignment(Qt::AlignCenter);
        Label_xh[i]->setBuddy(codeBoxes[i]);
        enc->addWidget(Label_xh[i], i + 1, 0);
        codeBoxes[i]->setMinimumWidth(wholeCodeWidth(codeBoxes[i]));
        enc->addWidget(codeBoxes[i], i + 1, 1);
    }
    auto *side = new QVBoxLayout;
    for (int k = 0; k < 2; ++k) {
        QLabel *l = label(Frame_Encode, QString::fromLatin1(ListLabels[k]));
        l->setBuddy(lists[k]);
        side->addWidget(l);
        side->addWidget(lists[k]);
    }
    side->addSpacing(12);
    Frame_State = frame(Frame_Encode, "Frame_State");
    auto *state = new QVBoxLayout(Frame_State);
    state->addWidget(checks[11]);  // Check_RX
    state->addWidget(checks[12]);  // Check_Tx
    side->addWidget(Frame_State);
    side->addStretch(1);
    // Row 16 takes the extra height, and the side column spans rows 1-16 beside the codes; the
    // code column gets twice the side column's share of extra width.
    enc->setRowStretch(16, 1);
    enc->addLayout(side, 1, 2, 16, 1);
    enc->setColumnStretch(1, 2);
    enc->setColumnStretch(2, 1);
    row->addWidget(Frame_Encode, 1);

    // Decode frame: the ID control, the function codes, the four lists.
    Frame_Decode = frame(frames, "Frame_Decode");
    auto *dec = new QVBoxLayout(Frame_Decode);
    Frame_Ctrl = frame(Frame_Decode, "Frame_Ctrl");
    auto *ctrl = new QGridLayout(Frame_Ctrl);
    ctrl->setVerticalSpacing(2);
    // Row 0 holds the ID-control check across seven columns, and rows 1 and 2 hold the right
    // headings over columns 2-6. Rows 3 and 4 hold the master and vice ID boxes (21, 22), each
    // followed by its five right checks: 1-5 for master, 6-10 for vice.
    ctrl->addWidget(checks[0], 0, 0, 1, 7);  // Check_Ctrl_En
    Label_PID = label(Frame_Ctrl, QStringLiteral("Label_PID"));
    Label_SID = label(Frame_Ctrl, QStringLiteral("Label_SID"));
    Label_PID->setAlignment(Qt::AlignCenter);
    Label_SID->setAlignment(Qt::AlignCenter);
    Label_PID->setBuddy(codeBoxes[21]);
    Label_SID->setBuddy(codeBoxes[22]);
    ctrl->addWidget(label(Frame_Ctrl, QStringLiteral("Label_xcjtyyybkj_2")), 1, 2, 1, 5);
    ctrl->addWidget(label(Frame_Ctrl, QStringLiteral("Label_xcjtyyybkj_1")), 2, 2, 1, 5);
    ctrl->addWidget(Label_PID, 3, 0);
    ctrl->addWidget(codeBoxes[21], 3, 1);
    ctrl->addWidget(Label_SID, 4, 0);
    ctrl->addWidget(codeBoxes[22], 4, 1);
    for (int i = 0; i < 5; ++i) {
        QCheckBox *m = checks[1 + i], *s = checks[6 + i];
        ctrl->addWidget(m, 3, 2 + i, Qt::AlignCenter);
        ctrl->addWidget(s, 4, 2 + i, Qt::AlignCenter);
    }
    dec->addWidget(Frame_Ctrl);

    Frame_jm = frame(Frame_Decode, "Frame_jm");
    auto *jm = new QGridLayout(Frame_jm);
    jm->setVerticalSpacing(2);
    for (int k = 0; k < 6; ++k) {
        QLabel *l = label(Frame_jm, QString::fromLatin1(FunctionLabels[k]));
        l->setBuddy(codeBoxes[15 + k]);
        // Two function codes to a row, label and box in column pairs 0-1 and 2-3: code 3 (Text_YY)
        // lands at row 1, columns 2 and 3.
        jm->addWidget(l, k / 2, 2 * (k % 2));
        jm->addWidget(codeBoxes[15 + k], k / 2, 2 * (k % 2) + 1);
    }
    dec->addWidget(Frame_jm);

    auto *decodeLists = new QGridLayout;
    for (int k = 2; k < DtmfListCount; ++k) {
        QLabel *l = label(Frame_Decode, QString::fromLatin1(ListLabels[k]));
        l->setBuddy(lists[k]);
        // Lists 2-5 go two to a row the same way: list 2 at row 0 columns 0-1, list 3 at row 0
        // columns 2-3, list 5 at row 1 columns 2-3.
        decodeLists->addWidget(l, (k - 2) / 2, 2 * (k % 2));
        decodeLists->addWidget(lists[k], (k - 2) / 2, 2 * (k % 2) + 1);
    }
    dec->addLayout(decodeLists);
    dec->addStretch(1);
    row->addWidget(Frame_Decode, 1);

    // The names are looked up only here, when every control already sits in the frames tree.
    for (const QString &name : DtmfIdControlledNames())
        idControlled << frames->findChild<QWidget *>(name);
    return frames;
}
