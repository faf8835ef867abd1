#pragma once

#include <string>
#include <vector>

#include "platform/backend/backend_records.h"
#include "platform/backend/backend_result.h"
#include "platform/backend/session.h"
#include "platform/backend/wire_object.h"

/// Reads the backend's replies. A member may be missing; one of the wrong type or an absurd size throws WireError.
namespace quorvex::platform::replies {

SharedSession ReadSession(const WireObject& reply);
Account ReadAccount(const WireObject& reply);
std::string ReadPayload(const WireObject& reply);
std::vector<StorageObject> ReadObjects(const WireObject& reply);
/// A record that cannot be read costs only its own row.
RowsRead<ScoreRecord> ReadRecords(const WireObject& reply);

/// Never throws. A message that quotes the secret that was sent is replaced, since errors get logged.
BackendError ReadError(const HttpResponse& response, std::string_view secret);

}  // namespace quorvex::platform::replies
