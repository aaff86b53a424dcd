#include "scriptedhook.h"

ScriptedHook::ScriptedHook()
    : mPrevious(ui::testHook())
{
    ui::setTestHook(this);
}

ScriptedHook::~ScriptedHook()
{
    ui::setTestHook(mPrevious);
}

ui::Answer ScriptedHook::message(const ui::MessageCall& call)
{
    messages.push_back(call);
    if (!answers.empty()) {
        ui::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return call.buttons == ui::Buttons::YesNo || call.buttons == ui::Buttons::YesNoCancel ? ui::Answer::Yes
                                                                                         : ui::Answer::Ok;
}

void ScriptedHook::modal(QDialog* dialog)
{
    const QString cls = QString::fromLatin1(dialog->metaObject()->className());
    modalsShown << cls;
    auto it = mHandlers.find(cls);
    if (it != mHandlers.end()) it.value()(dialog);
}

QStringList ScriptedHook::texts() const
{
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}
