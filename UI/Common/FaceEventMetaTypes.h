#pragma once

/// Registers the face-event records under the names queued signals use: "FaceData_info",
/// "RecogInfo_e" and "std::vector<RecogInfo_e>". Call before the first connection that carries
/// them; calling it again does nothing more.
void RegisterFaceEventMetaTypes();
