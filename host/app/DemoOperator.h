#pragma once

class QWidget;

/// What the demo host does in the operator's place after start. The preview page is reached
/// through Qt's meta-objects (its class and object names, its invokable methods), as a host
/// reaches a plug-in's widgets without its headers.
namespace DemoOperator {

/// Switches the frame to the tool-list page of that index, as a click on its tool would; false
/// when the frame has no tool list.
bool ShowPage(QWidget* frame, int index);

/// The number of windows the preview page's video grid shows; 0 when there is no preview page.
int WindowCount(QWidget* frame);

/// Applies layout index of the preview page's split layouts (WndSplit.xml) through the page's
/// own SetSplit; false when there is no preview page or the index is not a layout (0 .. 11).
bool SetSplit(QWidget* frame, int index);

/// Double-clicks the first count camera nodes of the device tree in frame, in tree order, as an
/// operator opening video would, but never more than the grid has windows (a further camera would
/// replace one already shown); answers how many it opened.
int OpenCameras(QWidget* frame, int count);

} // namespace DemoOperator
