#pragma once

class QWidget;

/// What the demo host does in the operator's place after start.
namespace DemoOperator {

/// Double-clicks the first count camera nodes of the device tree in frame, in tree order, as an
/// operator opening video would; answers how many it found.
int OpenCameras(QWidget* frame, int count);

} // namespace DemoOperator
