#pragma once

#include "PreviewMainWnd/IWarningSound.h"

#include <memory>

class QSound;

namespace Orlenta {

/// The warning sound played with QSound; a new warning cuts off the one before.
class QSoundWarning : public IWarningSound
{
public:
    QSoundWarning();
    ~QSoundWarning() override;

    void Play(const QString& file) override;
    void Stop() override;

private:
    std::unique_ptr<QSound> m_sound;
};

} // namespace Orlenta
