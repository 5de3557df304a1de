#pragma once
// Search hits to the rows the lists show.

#include <optional>

#include "pelmor_connection/api_client/api_version.h"
#include "pelmor_connection/models/search/submodels/search_model_value.h"
#include "vidarivoz/search/search_display_model.h"

namespace vidarivoz {

class DisplaySearchResult {
 public:
  DisplaySearchResult() = delete;

  // The row of the hit's first part (address, document, project, serviced object); its database text is
  // the one of the API version the registered SorvaneApiClient speaks. A hit without parts gives empty
  // texts and neither database nor date.
  static SearchDisplayModel getDisplayModelFromSearchResult(const pelmor_connection::SearchModelValue& value);
  static SearchDisplayModel getDisplayModelFromSearchResult(const pelmor_connection::SearchModelValue& value,
                                                            pelmor_connection::ApiVersion version);

  // The API version of the registered SorvaneApiClient.
  static pelmor_connection::ApiVersion currentApiVersion();
};

}  // namespace vidarivoz
