#pragma once
// One window's serial exchange with the radio: it opens the port, sends the
// opening command, takes the identification and the password block, then
// reads a stretch of radio memory in 64-byte blocks or writes it in 16-byte
// rows, with progress, a reply time-out, a retry pause and retries. It is
// bound to the window's controls and configured by the window's LinkSettings;
// windows whose exchange departs further override the protected steps. What
// the exchange shows (bar, label, boxes, panels) is LinkReport's; which
// bytes belong to a reply is the ReplyGate's; the port and the line clock
// are the LinkLine's; the timers, pauses and boxes are the LinkTimers'.
#include <QByteArray>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "link/Frames.h"
#include "link/LinkClient.h"
#include "link/LinkControls.h"
#include "link/LinkLine.h"
#include "link/LinkReport.h"
#include "link/LinkSettings.h"
#include "link/LinkTimers.h"
#include "link/ReplyGate.h"

class LinkSession : public QObject
{
    Q_OBJECT
public:
    // Runs on the window's controls, which the window keeps and which
    // outlive the session: it refers to them and keeps no copy. Connects to
    // their events as it is made: the Read and Write buttons' clicks, the
    // three timers, the port's receive event and the password box.
    LinkSession(const LinkControls &controls, const LinkSettings &settings,
                QObject *parent = nullptr);
    LinkSession(LinkControls &&, const LinkSettings &, QObject * = nullptr) = delete;
    ~LinkSession() override;

    LinkSettings &settings() { return m_settings; }
    const LinkSettings &settings() const { return m_settings; }
    // The window the exchange runs for: the routines it calls (LinkClient).
    // Until one is set, and once it is cleared, the engine's own. The
    // session drops it as it is destroyed: it may outlive the window's own
    // part (a window deletes it in ~ExchangeWindow), and nothing of its
    // teardown calls the client.
    void setClient(LinkClient *client) { m_client = client ? client : &LinkClient::engineDefaults(); }
    const LinkControls &controls() const { return m_controls; }
    // The image row that row `index` of the written stretch carries:
    // writeBase / 16 + index (no check against the image's size).
    int writtenImageRow(int index) const { return m_settings.writeBase / 16 + index; }

    // The buttons and the password box.
    void Command_read_Click();
    void Command_Write_Click();
    void Text_PassWord_Change();

    // The engine's operations.
    // Shows one of the exchange's own boxes (the port box of a start or a
    // retry). While it is open the exchange stands still: its timers are
    // off, and bytes that arrive and a pause that ends meanwhile are handled
    // once it is closed; then the timers that ran start their counts again
    // (unless the exchange ended meanwhile). No other box holds the
    // exchange: a busy refusal or another window's box lets it run on.
    void exchangeBox(const QString &text, const QString &title);
    // Opens CommPortNumber, the port the next exchange takes (the port
    // setup's test open): its box and PortErrorFlag -1 when it fails.
    void OpenCommPort();
    void StartSendTimer();
    // Start an exchange; false when its first attempt did not start (the
    // port did not open, its box shown). The exchange takes CommPortNumber
    // as it stands now and every attempt of it opens that port, until its
    // last report: a change of port meanwhile never moves it onto another
    // radio.
    bool StartRead();
    bool StartWrite();
    // The port the exchange took at its start (COM1 = 1; 0 before any).
    int port() const { return m_port; }
    void UnpackReadBlocks();
    // The engine's own unpacking: the reply rows into MemoryImage from row
    // readBase / 16, then the client's showRead. A window's unpackRead that
    // adds to the engine's calls this.
    void unpackIntoImage();

    // The handlers of the timers and of the port's receive event.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void MSC_OnComm(int event);
    // Ends whatever runs (attempt, pause, pending retry): timers off, port
    // closed, busy flags 0. Nothing is reported, the image is untouched and
    // the client is not called. The owning window calls it when it closes;
    // the destructor does too, once it has dropped the client.
    void stop();

    // What a window's load routine does to its exchange: the three timers
    // off and WriteMode, DataPhase, WriteBusy and ReadBusy 0.
    void clearForLoad();

    // The window's exchange runs: from its first frame until its last
    // report has been shown, the retry pauses, the wait before the failure
    // report and the report's own box included. What a window refuses on.
    bool exchangeRunning() const;
    // True while a read or a write attempt runs (its busy flags are set):
    // the engine's own steps go by it.
    bool transferBusy() const { return WriteBusy == -1 || ReadBusy == -1; }
    // The busy box: `text` under the prompt title. Every busy refusal shows
    // it (a start, a button, a way out, a load, another part's test open of
    // the port). It does not hold the exchange, which runs on (and shows its
    // own report) while it is open.
    static void busyBox(const QString &text);
    // A window's busy refusal: while exchangeRunning, the busy box with
    // `text` and true; false otherwise.
    bool refuseWhileBusy(const QString &text);
    // The refusal of a way out of the window (its close box, Close or
    // Cancel, the program's Exit, a reload): as refuseWhileBusy, except
    // while the exchange's last report is up, when the close goes on and
    // waits for the report's box (Windows::handleClose, AfterMsgBoxes).
    bool refuseClose(const QString &text);
    // True while any window's exchange (the start-up identification
    // included) is running.
    static bool anyExchangeRunning();
    // True while an exchange holds its port: every exchange but the start-up
    // identification (which gives way and holds nothing), from its first
    // frame to its last report, its retry pauses and the wait before its
    // report included. That is every window's exchange, the alignment
    // editor's and the password window's too, though neither touches the
    // memory image. Held by this program's rule, not the device: the device
    // is open only while an attempt runs, and the reply time-out closes it
    // for the retry pause and for the wait before the failure report
    // (replyTimedOut), when another program may take it.
    static bool portHeld();
    // An exchange holds the radio and the port it started on from its first
    // frame to its last report (portHeld). While one runs, the busy box
    // (LinkText::Busy) and true: the port setup's Confirm of any port, and
    // the start of any other exchange, are refused; the port is busy, not
    // wrongly set up. An exchange asks it only while it does not run itself
    // (before its start, or at a retry once its attempt has ended), so it
    // never counts itself.
    // The load of a ".dat" or ".sig" file into the memory image is refused
    // by the same rule: a read of the image would overwrite the load, a
    // write would send the radio part of one image and part of the other.
    // The alignment and password exchanges touch no image and refuse the
    // load all the same: one rule and one busy box, whatever exchange runs.
    // `notDone`, when given, is a line under the busy text saying what was
    // not done (the ".sig" load names its file: its request is not kept).
    static bool refuseWhilePortHeld(const QString &notDone = QString());

    // The exchange's state that windows and tests read (flags: -1 true, 0
    // false): a write or a read runs, the data phase has begun, the block
    // the exchange is at.
    qint16 WriteBusy = 0;
    qint16 ReadBusy = 0;
    qint16 DataPhase = 0;
    int BlockNumber = 0;

    // How long the counted pause of `steps` steps lasts (0 for none).
    static int pauseMs(int steps);

signals:
    void readCompleted();
    void writeCompleted();
    // After the failure report. No window connects it: the tests and the
    // benchmarks see a failed exchange by it.
    void exchangeFailed();
    void passwordRefused();  // after the refusal box

protected:
    // An exchange without a window (the start-up identification): its port
    // and timers are built as children of owner (LinkControls::
    // createPortAndTimers) and kept by the session.
    LinkSession(QObject *owner, const LinkSettings &settings);

    // The rest of the exchange's state, for the link's own variants.
    qint16 WriteMode = 0;
    int ReadBlockCount = 0;
    int WriteBlockCount = 0;
    int RetriesLeft = 0;
    std::array<quint8, 2001> ReceiveBuffer{};

    // The steps a window's exchange can replace.
    // A Read or Write click passed the busy test and the window's questions
    // and is about to start: a link whose counts follow the state of the
    // moment sets them into its settings here. By default nothing.
    virtual void prepareStart(bool write);
    // The identification (50 bytes in ReceiveBuffer) has form A or B.
    virtual void identReplyAccepted(IdentForm form);
    // BandLimits and the status-bar panels from an accepted identification.
    virtual void publishIdentification(const IdentInfo &info);
    // The identification in ReceiveBuffer, read: form B's leading Ack is
    // dropped from the buffer first, so that both forms stand alike.
    IdentInfo takeIdentification(IdentForm form);
    // The password block is taken (or there is none): the first data frame.
    virtual void startDataPhase();
    // An Ack of the current write frame arrived.
    virtual void writeAckReceived();
    // A data reply of exactly 69 bytes that echoes the address and length of
    // the request that went out last. Its Ack is owed: it goes out in front
    // of the next frame, or behind the quiet wait of completeRead. A byte
    // beyond it until the next frame has crossed the line still refuses it.
    virtual void dataReplyReceived(const quint8 *reply);
    // A block reply refused: a wrong echo or mark, or a byte beyond the
    // block. By default it counts as no reply (refuseReply).
    virtual void refuseBlockReply();
    // No retry left after the retry pause.
    virtual void reportFailure();
    // A retry found the port gone: the bar to 0, the failure label and
    // (where the window reports there) panel 2; the port box came first.
    void reportPortLost();

    // Helpers for those steps.
    // ReceiveBuffer's bytes n to n + count - 1 to its front (nothing when n is 0).
    void dropLeadingBytes(int n, int count);
    // Into TransmitFrame, then StartSendTimer. A read request is also what
    // the next data reply must echo. The reply the frame awaits follows from
    // the frame (identification, block, password block, write Ack) unless
    // given. An owed block Ack goes out in front of it.
    void queueFrame(const QByteArray &frame);
    void queueFrame(const QByteArray &frame, ReplyGate::Reply awaited);
    // The reply counts as no reply: no Ack, and everything else that arrives
    // in this attempt is dropped, so that no stray byte of it is taken for
    // the start of a later reply. The reply time-out runs again, and the
    // retry pause and the retries follow as for silence.
    void refuseReply();
    // No frame follows the block taken last: once the line has stayed quiet
    // behind it as long as the reply gate asks (an adapter may still hand
    // over its bytes), the owed Ack goes out and `accepted` runs. A byte
    // meanwhile refuses the block.
    void afterQuiet(std::function<void()> accepted);
    void sendNow(quint8 byte);  // one byte straight onto the line
    // Sets the port up at "9600,N,8,1" on COM `com` and opens it; false
    // when that fails. Shows nothing and leaves PortErrorFlag alone.
    bool openPortQuietly(int com);
    // The port this exchange took at its start.
    int m_port = 0;
    void closePort();
    // End of an exchange: timers off, pauses dropped, busy flags 0, port closed.
    void finishExchange();
    // The read is complete once the line stayed quiet behind its last block.
    void completeRead();
    void completeWrite();
    void refusePassword();
    // Runs fn after the counted pause of `steps` steps, without blocking;
    // receive events meanwhile are handled after it. Cancelled by a stop,
    // a time-out or a new start.
    void pauseThen(int steps, std::function<void()> fn);
    void showProgress(double value);   // shows the bar with Int(value)
    // A read at block n: the bar at n of ReadBlockCount + 1, the read
    // progress label with n.
    void showReadProgress(int n);
    // A write at row n acknowledged: the bar at n of WriteBlockCount, the
    // write progress label with n + writeLabelOffset.
    void showWriteProgress(int n);
    int sessionBase() const;
    // Row `index` of the stretch as a write frame carries it (the client's
    // writeRow).
    std::array<quint8, 16> writeRowData(int index) const;

private:
    // The controls of an exchange without a window, kept here; null for a
    // window's exchange. Declared before m_controls, which may refer to them.
    std::unique_ptr<LinkControls> m_ownControls;

protected:
    // The controls the exchange drives: the window's, or m_ownControls.
    const LinkControls &m_controls;
    LinkSettings m_settings;
    LinkReport m_report{m_controls, m_settings};

private:
    // The routines of the window the exchange runs for; null once the
    // session is being destroyed, when a call to it is a fault.
    LinkClient *m_client = &LinkClient::engineDefaults();
    LinkClient &client() const;

    LinkSession(std::unique_ptr<LinkControls> own, const LinkControls *controls,
                const LinkSettings &settings, QObject *parent);

    // The send timer's tick puts (part of) the frame out; the reply time-out
    // ends the attempt and starts the retry pause; the end of the retry pause
    // starts the next attempt or reports the failure; arrived bytes go to the
    // reply gate and advance the exchange.
    void sendTick();
    void replyTimedOut();
    void retryPauseEnded();
    void bytesArrived(int event);

    void startByButton(bool write);  // a Read or Write click
    // A start: the exchange takes CommPortNumber, then its first attempt.
    bool startExchange(bool write);
    // An attempt on the exchange's port: the first, or a retry.
    bool startAttempt(bool write);
    // Opens COM `com` as OpenCommPort does (its box when it fails).
    void openPort(int com);
    // Another exchange starts on the port: one that gives way (the start-up
    // identification) ends its attempt as at a time-out, uncounted, and
    // retries once no other exchange runs.
    void giveWayTo(const LinkSession *other);
    bool otherExchangeRunning() const;
    // Everything of the attempt before: timers, pauses, the gate, the line clock.
    void resetAttempt();
    // Moves what the port holds into the gate.
    void takeIn();
    // Acts on what the gate decided, reply after reply, unless a pause or a
    // box holds the exchange.
    void advance();
    // Takes in what came and, when the gate has refused the reply, acts on
    // the refusal (unless a pause or a box holds the exchange, which then
    // acts on it when it ends); true when the reply was refused.
    bool actOnRefusal();
    void replyTaken();
    void identTaken();
    void passwordBlockTaken();
    void blockTaken();
    void checkQuiet(const std::function<void()> &accepted);

    LinkLine m_line;
    ReplyGate m_gate;
    LinkTimers m_timers;

    std::array<quint8, 201> TransmitFrame{};
    int TransmitLength = 0;
    int SendPosition = 0;
    ReplyGate::Reply m_frameAwaits = ReplyGate::Reply::None;  // of the frame queued
    ReadRequest m_request;      // the read request that went out last
    bool m_ackOwed = false;     // a block taken is not acknowledged yet
    // A row of this exchange's write was handed to the port: the radio may
    // hold part of the new data. Kept across the exchange's retries, whose
    // earlier rows the radio may hold; taken by the exchange's last report
    // (completion, failure, lost port, password refusal); cleared as a new
    // exchange starts (startExchange), so that no later exchange reports it.
    bool m_rowsSent = false;
    // The exchange's last report (its box) is being shown: the exchange
    // still runs for the window until it is done.
    int m_reporting = 0;
    // Runs fn, the exchange's last report, with the exchange still running.
    void report(const std::function<void()> &fn);
};
