#include "Search/CCaptureSearchListScene.h"

namespace Orlenta {

CCaptureSearchListScene::CCaptureSearchListScene(QObject* parent) : QGraphicsScene(parent) {}

} // namespace Orlenta
