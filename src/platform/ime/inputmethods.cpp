/*
 * Ties an IBus engine name to a widget through a dynamic property and runs the ibus command from
 * an event filter when the focus changes. The filter reads the property at each focus event, so a
 * changed name takes effect without installing it again. Where no ibus executable is found, only
 * the names are kept.
 */
#include "platform/ime/inputmethods.h"

#include <QEvent>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

namespace ime {
namespace {

const char* const NameProperty = "imeName";

QString ibus()
{
    return QStandardPaths::findExecutable("ibus");
}

// Gives the output of one ibus call, or an empty string when the program is absent, fails, or
// takes longer than two seconds. The calling thread waits meanwhile.
QString runIbus(const QStringList& args)
{
    const QString exe = ibus();
    if (exe.isEmpty()) return {};
    QProcess p;
    p.start(exe, args);   // arguments are passed as they are, never through a shell
    if (!p.waitForFinished(2000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Remembers the engine that was active before a control switched it.
class FocusSwitcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const QString name = watched->property(NameProperty).toString();
            if (!name.isEmpty() && !ibus().isEmpty()) {
                if (event->type() == QEvent::FocusIn) {
                    // Read before the switch starts; afterwards the answer could be the control's
                    // own engine, and leaving would restore the wrong one.
                    mPrevious = runIbus({"engine"}).trimmed();
                    if (installedInputMethods().contains(name)) QProcess::startDetached(ibus(), {"engine", name});
                } else if (!mPrevious.isEmpty()) {
                    QProcess::startDetached(ibus(), {"engine", mPrevious});
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString mPrevious;
};

} // namespace

QStringList installedInputMethods()
{
    // Asked once per process, and an empty answer is kept as well.
    static QStringList cached = [] {
        QStringList names;
        const QString out = runIbus({"list-engine", "--name-only"});
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
            const QString name = line.trimmed();
            if (!name.isEmpty() && !name.endsWith(':')) names << name;
        }
        return names;
    }();
    return cached;
}

void setInputMethodName(QWidget* control, const QString& name)
{
    if (!control) return;
    // The mark keeps a repeated call from adding a second filter, which could remember the already
    // switched engine. The control owns the filter as its parent.
    if (!control->property("imeSwitcher").toBool()) {
        control->installEventFilter(new FocusSwitcher(control));
        control->setProperty("imeSwitcher", true);
    }
    control->setProperty(NameProperty, name);
}

QString inputMethodName(const QWidget* control)
{
    return control ? control->property(NameProperty).toString() : QString();
}

} // namespace ime
