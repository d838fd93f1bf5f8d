#pragma once

/// Registers the person and card records under the names queued signals use: "Person_info",
/// "QVector<Person_info>", "Halvik::OperateFacerecognitionDB_t" and "CardReader::PersonIDEvent_t".
/// Call before the first connection that carries them; calling it again does nothing more.
void RegisterPersonMetaTypes();
