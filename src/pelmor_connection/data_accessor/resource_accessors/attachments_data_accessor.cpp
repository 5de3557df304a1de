/*
 * The field check of the attachment accessor, which has no other operation: it pairs
 * AttachmentField with its converters getFieldV0 and getFieldV1.
 */
#include "pelmor_connection/data_accessor/resource_accessors/attachments_data_accessor.h"

#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void AttachmentsDataAccessor::checkRights() {
  // Any failure comes from the constructor; on success the reader is dropped at scope end and
  // nothing is kept.
  [[maybe_unused]] const RightsReader<AttachmentField> rightsReader(AttachmentFieldConverter::getFieldV0,
                                                                    AttachmentFieldConverter::getFieldV1);
}

}  // namespace pelmor_connection
