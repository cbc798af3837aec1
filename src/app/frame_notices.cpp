#include "app/frame_notices.h"

#include "app/build_version.h"

namespace brennic {

MessageBoxText settings_missing_notice() {
  return {"Diver configuration file\nwas not found.\nUsing defaults.", "Information",
          MessageIcon::warning};
}

MessageBoxText accelerated_stops_notice() {
  return {"The Accelerated Stops option will cause some stop times to be reduced.  "
          "Check plans closely to verify sufficient deco time remains.",
          "Accelerated Stops", MessageIcon::warning};
}

MessageBoxText model_choice_notice() {
  return {"The preferred model is the VPM-B.  The VPM original can produce aggressive plans.",
          "VPM Model selection", MessageIcon::information};
}

MessageBoxText about_box() {
  return {"Brennic\nDecompression planning for technical divers\n\tVersion " BRENNIC_VERSION, "About Brennic",
          MessageIcon::information};
}

}  // namespace brennic
