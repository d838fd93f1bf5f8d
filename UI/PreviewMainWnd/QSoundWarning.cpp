/*
 * Holds at most one QSound, stopping and dropping the old one before each new file starts and on
 * destruction.
 */
#include "PreviewMainWnd/QSoundWarning.h"

#include <QSound>

namespace Orlenta {

QSoundWarning::QSoundWarning() = default;

QSoundWarning::~QSoundWarning()
{
    Stop();
}

void QSoundWarning::Play(const QString& file)
{
    Stop();
    m_sound = std::make_unique<QSound>(file);
    m_sound->play();
}

void QSoundWarning::Stop()
{
    if (m_sound)
        m_sound->stop();
    m_sound.reset();
}

} // namespace Orlenta
