# The screens, one folder per area.
foreach(area splash intro login register verify home notification appointment booking service
        review profile settings changepassword)
    include(${CMAKE_CURRENT_LIST_DIR}/${area}/${area}.cmake)
endforeach()
