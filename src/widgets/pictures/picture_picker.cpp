#include "widgets/pictures/picture_picker.h"
