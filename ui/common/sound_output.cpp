/*
 * Builds the program's sound output: with VORTA_HAVE_SOUND, a QSoundEffect player that loops a
 * local file or a resource sound on the current default output; otherwise NoSoundOutput. One
 * effect lives at a time: each play replaces the last, and stop() destroys it.
 */
#include "ui/common/sound_output.hpp"

#include <QString>
#include <QFile>
#include <QUrl>

#ifdef VORTA_HAVE_SOUND
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace vorta::ui {

#ifdef VORTA_HAVE_SOUND
namespace {

class QtSoundOutput final : public SoundOutput {
public:
    // A null default device counts as no output.
    bool deviceAvailable() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    bool playFile(const std::filesystem::path& path) override {
        return play(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    }
    bool playResource(const std::string& name) override {
        // For example, the name "bell" gives ":/sounds/bell.wav"; a missing resource fails before
        // any effect is made.
        const QString file = QStringLiteral(":/sounds/%1.wav").arg(QString::fromStdString(name));
        if (!QFile::exists(file))
            return false;
        // The qrc scheme turns ":/sounds/bell.wav" into the URL "qrc:/sounds/bell.wav" that
        // QSoundEffect loads.
        return play(QUrl(QStringLiteral("qrc") + file));
    }
    void stop() override { m_effect.reset(); }

private:
    bool play(const QUrl& url) {
        // A new effect on the output that is the default now (the operator may have plugged in another).
        m_effect = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
        m_effect->setSource(url);
        m_effect->setLoopCount(QSoundEffect::Infinite);
        // Only an error known right after setSource is caught here; loading goes on after play()
        // has returned.
        if (m_effect->status() == QSoundEffect::Error) {
            m_effect.reset();
            return false;
        }
        m_effect->play(); // asynchronous: it starts once the sound is loaded
        return true;
    }
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace

std::unique_ptr<SoundOutput> makeProgramSoundOutput() { return std::make_unique<QtSoundOutput>(); }
#else
std::unique_ptr<SoundOutput> makeProgramSoundOutput() { return std::make_unique<NoSoundOutput>(); }
#endif

} // namespace vorta::ui
