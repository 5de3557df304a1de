/*
 * Declares the two token grant types and an enumTable that pairs each enumerator with its text
 * form, which the EnumTypeTransformer alias is instantiated on.
 */
#pragma once

#include "foundation/model_fields.h"

namespace wd_api_v1 {

enum class PostTokenGrantTypeModel { password, refreshToken };

// The unnamed enum parameter only selects this overload by type; its value is never read.
constexpr auto enumTable(PostTokenGrantTypeModel) {
  using E = PostTokenGrantTypeModel;
  // The size argument 2 equals the number of pairs listed below.
  return foundation::model::EnumTable<E, 2>{"PostTokenGrantTypeModel", {{
      {E::password, "password"},
      {E::refreshToken, "refreshToken"},
  }}};
}

using PostTokenGrantTypeModelTypeTransformer = foundation::model::EnumTypeTransformer<PostTokenGrantTypeModel>;

}  // namespace wd_api_v1
